/*
 * Finds the two keys around a time by binary search and blends between them, which requires keys
 * sorted by time.
 */
#include "engine/ui/AnimationTrack.hpp"

#include <algorithm>

namespace engine::ui {

Vec3 AnimationTrack::sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    // The first key after `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey& k) { return t < k.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const AnimKey& from = *(next - 1);
    if (property == AnimProperty::Active) {
        return from.value;
    }
    // The next key is strictly later, so the divisor is above 0. Between keys at 0.2 and 0.3, time
    // 0.225 gives 0.25, which Smooth turns into about 0.156.
    float u = (time - from.time) / (next->time - from.time);
    if (interpolation == AnimInterpolation::Smooth) {
        u = u * u * (3 - 2 * u);
    }
    return Vec3::lerp(from.value, next->value, u);
}

} // namespace engine::ui
