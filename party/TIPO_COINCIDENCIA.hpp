#pragma once

#include <cstdint>

namespace party {

// How an answer relates to the majority of a question's Yes/No split.
enum class TIPO_COINCIDENCIA : std::int32_t {
    PULSADO_SI_COINCIDE = 0,
    PULSADO_SI_NO_COINCIDE = 1,
    PULSADO_NO_SI_COINCIDE = 2,
    PULSADO_NO_NO_COINCIDE = 3
};

} // namespace party
