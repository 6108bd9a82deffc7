#pragma once

#include "party/TIPO_COINCIDENCIA.hpp"

#include <string>

namespace party {

class ControladorJuegoVerdades;

// The round's seven answer messages of `outcome`, in language-index order.
void answerMessages(const ControladorJuegoVerdades& round, TIPO_COINCIDENCIA outcome,
                    std::string (&texts)[7]);

} // namespace party
