#include "ballgame/botonGeneric.hpp"

#include "engine/GameObject.hpp"

namespace ballgame {

void botonGeneric::start() {
    recordScale();
}

void botonGeneric::recordScale() {
    if (recorded_) {
        return;
    }
    recorded_ = true;
    const engine::Vec3 scale = gameObject().transform().localScale;
    xScale = scale.x;
    yScale = scale.y;
    xMinimized = kPressedScale * xScale;
    yMinimized = kPressedScale * yScale;
}

void botonGeneric::pulsarBotonGenerico() {
    // A press before the first frame must not take the pressed size for the normal one.
    recordScale();
    engine::Vec3& scale = gameObject().transform().localScale;
    scale = {xMinimized, yMinimized, scale.z};
    startRoutine(vuelve());
}

engine::Routine botonGeneric::vuelve() {
    co_await engine::seconds(kPressedSeconds);
    engine::Vec3& scale = gameObject().transform().localScale;
    scale = {xScale, yScale, scale.z};
}

} // namespace ballgame
