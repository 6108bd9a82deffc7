#pragma once

#include "engine/Component.hpp"

#include <string>

namespace promo {

// A lockable filter button of the games catalogue. Only its lock key so far; the filter itself
// comes with the catalogue.
class EstadoBotonFiltro : public engine::ComponentOf<EstadoBotonFiltro> {
public:
    std::string keyBotonFiltro;
};

} // namespace promo
