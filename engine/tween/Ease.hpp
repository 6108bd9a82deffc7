#pragma once

namespace engine::tween {

// The usual easing curves. Back curves overshoot by the customary 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    OutElastic,
};

// Shapes progress `t` (clamped to 0..1). Exactly 0 at 0 and 1 at 1, so a finished tween lands
// on its target; Back and Elastic leave 0..1 in between.
float ease(Ease curve, float t);

} // namespace engine::tween
