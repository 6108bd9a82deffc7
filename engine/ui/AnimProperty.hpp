#pragma once

#include "engine/math/Vec3.hpp"

#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a clip track can drive on an object. Every value travels as a Vec3: positions and scales
// use their axes, rotation (degrees), alpha and the active flag (set when >= 0.5) use x.
enum class AnimProperty {
    LocalPosition,
    AnchoredPosition,
    LocalScale,
    LocalRotation,
    Alpha, // of a CanvasGroup on the object
    Active,
};

std::string_view animPropertyName(AnimProperty property);
// False when the object lacks what the property needs (a CanvasGroup for Alpha).
bool canAnimate(const GameObject& object, AnimProperty property);
Vec3 readProperty(const GameObject& object, AnimProperty property);
void writeProperty(GameObject& object, AnimProperty property, Vec3 value);

} // namespace engine::ui
