/*
 * Samples a clip's tracks over time and writes the values to the objects they name. play() binds
 * each track to its object and records the value found there; after that advance() moves the
 * clocks and apply() writes the pose. Each play() or stop() changes generation_, which tells an
 * apply() still in progress that its clip was replaced.
 */
#include "engine/ui/AnimPlayer.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void AnimPlayer::play(GameObject& root, std::shared_ptr<const AnimationClip> clip, double startTime,
                      double fadeSeconds, Log& log) {
    ++generation_;
    clip_ = std::move(clip);
    bindings_.clear();
    time_ = std::max(0.0, startTime);
    fade_ = std::max(0.0, fadeSeconds);
    fadeElapsed_ = 0;
    held_ = false;
    if (!clip_) {
        return;
    }
    for (const AnimationTrack& track : clip_->tracks()) {
        GameObject* target = track.path.empty() ? &root : root.findChild(track.path);
        if (!target) {
            log.warning("animation on " + root.name() + ": no object \"" + track.path +
                        "\" to animate");
        } else if (!canAnimate(*target, track.property)) {
            log.warning("animation on " + root.name() + ": " + target->name() +
                        " has no CanvasGroup to fade");
            target = nullptr;
        }
        // A track without a target still gets an entry, because apply() pairs bindings and tracks
        // by index.
        bindings_.push_back(
            {Ref<GameObject>(target), target ? readProperty(*target, track.property) : Vec3()});
    }
}

// Writes nothing, so the objects keep the last pose applied.
void AnimPlayer::stop() {
    ++generation_;
    clip_.reset();
    bindings_.clear();
    time_ = 0;
}

void AnimPlayer::advance(double seconds) {
    if (clip_) {
        time_ += std::max(0.0, seconds);
        fadeElapsed_ += std::max(0.0, seconds);
    }
}

bool AnimPlayer::reachedEnd() const {
    // Frame times summed in doubles fall a hair short of round figures.
    return clip_ && time_ >= clip_->length() - 1e-6;
}

double AnimPlayer::normalizedTime() const {
    if (!clip_) {
        return 0;
    }
    const double length = clip_->length();
    // A clip of zero length counts as fully played.
    return length > 0 ? time_ / length : 1.0;
}

void AnimPlayer::apply() {
    if (!clip_ || held_) {
        return;
    }
    // Writing the active flag can run lifecycle callbacks that start another clip here.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    // A callback that starts or stops a clip replaces bindings_; comparing this number ends the
    // loop before it indexes the new ones.
    const unsigned generation = generation_;
    const double length = clip->length();
    const bool ended = !clip->loop && reachedEnd();
    double at = ended ? length : std::min(time_, length);
    if (clip->loop && length > 0) {
        // With length 2, time 5 samples at 1 and time 4 wraps to 0. Zero length is kept out, as
        // fmod would give NaN.
        at = std::fmod(time_, length);
    }
    // The fade has its own clock because time_ may begin at a later startTime: 0.2 s into a 0.5 s
    // fade gives 0.4.
    const float weight = fade_ > 0 ? static_cast<float>(std::min(1.0, fadeElapsed_ / fade_)) : 1.0f;
    const auto& tracks = clip->tracks();
    for (std::size_t i = 0; i < tracks.size() && generation == generation_; ++i) {
        GameObject* target = bindings_[i].object.get();
        if (!target) {
            continue;
        }
        Vec3 value = tracks[i].sample(static_cast<float>(at));
        // Active is an on/off flag with nothing in between, so it takes the clip's value from the
        // first write.
        if (weight < 1 && tracks[i].property != AnimProperty::Active) {
            value = Vec3::lerp(bindings_[i].from, value, weight);
        }
        writeProperty(*target, tracks[i].property, value);
    }
    // Waits for the fade too: a 0.2 s clip with a 0.5 s fade goes on writing its last pose until
    // the blend is complete.
    if (generation == generation_ && ended && weight >= 1) {
        held_ = true;
    }
}

} // namespace engine::ui
