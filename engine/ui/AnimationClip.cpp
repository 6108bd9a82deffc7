/*
 * Builds clips out of tracks and works out how long they last. The typed methods turn their keys
 * into a track and pass it to add, which puts the keys into the form that sampling relies on: no
 * negative times, in ascending order. They return the clip itself, so calls can be chained.
 */
#include "engine/ui/AnimationClip.hpp"

#include <algorithm>

namespace engine::ui {

float AnimationClip::length() const {
    // A set length wins even when keys lie beyond it. Otherwise tracks ending at 0.2 and 0.3 give
    // 0.3, and a clip without tracks gives 0.
    if (length_) {
        return *length_;
    }
    float longest = 0;
    for (const AnimationTrack& track : tracks_) {
        longest = std::max(longest, track.length());
    }
    return longest;
}

AnimationClip& AnimationClip::setLength(float seconds) {
    // A negative length becomes 0, which still counts as set and hides the keys' own times.
    length_ = std::max(0.0f, seconds);
    return *this;
}

AnimationClip& AnimationClip::add(AnimationTrack track) {
    for (AnimKey& key : track.keys) {
        key.time = std::max(0.0f, key.time);
    }
    // AnimationTrack::sample searches by bisection and length reads the last key, so both need
    // this order. Being stable, the sort keeps keys of equal time as given: with values 1 and then
    // 2 at 0.5, sampling at 0.5 yields 2, a jump at that moment.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::addFloats(AnimProperty property, const std::vector<FloatKey>& keys,
                                        AnimInterpolation interpolation, std::string path,
                                        bool uniform) {
    AnimationTrack track{std::move(path), property, interpolation, {}};
    for (const FloatKey& key : keys) {
        // A value of 0.5 becomes (0.5, 0.5, 0.5) when uniform, else (0.5, 0, 0).
        track.keys.push_back(
            {key.time, uniform ? Vec3(key.value, key.value, key.value) : Vec3(key.value, 0, 0)});
    }
    return add(std::move(track));
}

AnimationClip& AnimationClip::scale(std::vector<FloatKey> keys, AnimInterpolation interpolation,
                                    std::string path) {
    return addFloats(AnimProperty::LocalScale, keys, interpolation, std::move(path), true);
}

AnimationClip& AnimationClip::position(std::vector<AnimKey> keys, AnimInterpolation interpolation,
                                       std::string path) {
    return add({std::move(path), AnimProperty::LocalPosition, interpolation, std::move(keys)});
}

AnimationClip& AnimationClip::anchoredPosition(std::vector<AnimKey> keys,
                                               AnimInterpolation interpolation, std::string path) {
    return add({std::move(path), AnimProperty::AnchoredPosition, interpolation, std::move(keys)});
}

AnimationClip& AnimationClip::rotation(std::vector<FloatKey> keys, AnimInterpolation interpolation,
                                       std::string path) {
    return addFloats(AnimProperty::LocalRotation, keys, interpolation, std::move(path), false);
}

AnimationClip& AnimationClip::alpha(std::vector<FloatKey> keys, AnimInterpolation interpolation,
                                    std::string path) {
    return addFloats(AnimProperty::Alpha, keys, interpolation, std::move(path), false);
}

AnimationClip& AnimationClip::active(std::vector<FlagKey> keys, std::string path) {
    // The interpolation has no effect here, since sampling an Active track returns the earlier key
    // before it is looked at.
    AnimationTrack track{std::move(path), AnimProperty::Active, AnimInterpolation::Linear, {}};
    for (const FlagKey& key : keys) {
        track.keys.push_back({key.time, Vec3(key.active ? 1.0f : 0.0f, 0, 0)});
    }
    return add(std::move(track));
}

} // namespace engine::ui
