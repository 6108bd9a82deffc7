#pragma once

#include "engine/math/Vec3.hpp"
#include "engine/ui/AnimProperty.hpp"

#include <string>
#include <vector>

namespace engine::ui {

enum class AnimInterpolation {
    Linear,
    // Eases out of and into every key (no speed at the keys).
    Smooth,
};

struct AnimKey {
    float time;
    Vec3 value;
};

// Keys of one property of one object of the animated tree. Before the first key the track holds
// the first value, after the last the last; the active flag steps from key to key.
struct AnimationTrack {
    // "" for the animated object itself, "Child" or "Child/Grandchild" for a descendant.
    std::string path;
    AnimProperty property = AnimProperty::LocalScale;
    AnimInterpolation interpolation = AnimInterpolation::Linear;
    std::vector<AnimKey> keys; // by time

    Vec3 sample(float time) const;
    float length() const { return keys.empty() ? 0 : keys.back().time; }
};

} // namespace engine::ui
