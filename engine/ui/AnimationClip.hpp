/*
 * Holds the tracks of one animation with its loop flag and length. It is filled through chained
 * calls, then handed over as a pointer to const, so several players can share it without one
 * changing it for the others.
 */
#pragma once

#include "engine/ui/AnimationTrack.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

// Keyframed tracks on an object and its descendants, shared by Animator states and Animation.
class AnimationClip {
public:
    // Key for the properties that need a single number; it is widened to a Vec3 when the track is
    // built.
    struct FloatKey {
        float time;
        float value;
    };
    struct FlagKey {
        float time;
        bool active;
    };

    // A looping clip has no end for Animation::isPlaying, which reports it as playing until it is
    // stopped or replaced.
    bool loop = false;

    // The last key's time, unless set.
    float length() const;
    // Overrides the length taken from the keys, for instance to hold the last pose for a while
    // before the clip counts as over.
    AnimationClip& setLength(float seconds);

    // Takes keys in any order. Tracks are appended, not merged, even when path and property match
    // an earlier one.
    AnimationClip& add(AnimationTrack track);
    // Uniform scale.
    AnimationClip& scale(std::vector<FloatKey> keys,
                         AnimInterpolation interpolation = AnimInterpolation::Linear,
                         std::string path = {});
    AnimationClip& position(std::vector<AnimKey> keys,
                            AnimInterpolation interpolation = AnimInterpolation::Linear,
                            std::string path = {});
    AnimationClip& anchoredPosition(std::vector<AnimKey> keys,
                                    AnimInterpolation interpolation = AnimInterpolation::Linear,
                                    std::string path = {});
    AnimationClip& rotation(std::vector<FloatKey> keys,
                            AnimInterpolation interpolation = AnimInterpolation::Linear,
                            std::string path = {});
    AnimationClip& alpha(std::vector<FloatKey> keys,
                         AnimInterpolation interpolation = AnimInterpolation::Linear,
                         std::string path = {});
    AnimationClip& active(std::vector<FlagKey> keys, std::string path = {});

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }

private:
    AnimationClip& addFloats(AnimProperty property, const std::vector<FloatKey>& keys,
                             AnimInterpolation interpolation, std::string path, bool uniform);

    std::vector<AnimationTrack> tracks_;
    // Empty means the length follows the tracks, including those added later.
    std::optional<float> length_;
};

} // namespace engine::ui
