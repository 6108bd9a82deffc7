#pragma once

#include "services/TIPO_ESTADO_BOTON.hpp"

#include <cstdint>

namespace services {

// What a lockable button (a category button, a filter button of the games catalogue) offers the
// rewarded unlock: its look request `estadoBoton` and its press action. Header only, so that the
// folders of the buttons can implement it without linking this one.
class BotonDesbloqueable {
public:
    virtual ~BotonDesbloqueable() = default;

    // estadoBoton := estado (1: show unlocked).
    virtual void estableceEstadoBoton(std::int32_t estado) = 0;
    // What a press does; once the stored key is 1, the unlocked action.
    virtual void ArrancaBotonAccion() = 0;
    // Which unlock serves it: a category button or a filter button.
    virtual TIPO_ESTADO_BOTON tipoEstadoBoton() const = 0;
};

} // namespace services
