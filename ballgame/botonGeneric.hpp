#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// The press effect of a menu button: it shrinks to 85 % for a moment.
class botonGeneric : public engine::ComponentOf<botonGeneric> {
public:
    static constexpr float kPressedScale = 0.85f;
    static constexpr double kPressedSeconds = 0.2;

    float xScale = 1;
    float yScale = 1;
    float xMinimized = kPressedScale;
    float yMinimized = kPressedScale;

    void start() override;
    void pulsarBotonGenerico();

private:
    engine::Routine vuelve();
    void recordScale();
    bool recorded_ = false;
};

} // namespace ballgame
