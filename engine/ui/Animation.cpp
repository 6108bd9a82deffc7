/*
 * Keeps a list of named clips and runs one at a time through a single player. Both forms of play
 * and crossFade end in startClip, which looks the name up, hands the clip to the player and
 * applies the first pose. After that, update feeds the frame's time to tick, which advances the
 * player and then writes the pose.
 */
#include "engine/ui/Animation.hpp"

#include "engine/Engine.hpp"

namespace engine::ui {

void Animation::addClip(std::string name, AnimationClip clip) {
    addClip(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animation::addClip(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // A null clip is ignored, so the stored pointers are never null.
    if (!clip) {
        return;
    }
    for (auto& [existing, stored] : clips_) {
        if (existing == name) {
            // Replacing in place keeps the clip's position, so the first clip stays the fallback
            // for play().
            stored = std::move(clip);
            return;
        }
    }
    clips_.emplace_back(std::move(name), std::move(clip));
}

// The result points into the clip list, so it must not be kept across an addClip.
const std::shared_ptr<const AnimationClip>* Animation::find(std::string_view name) const {
    for (const auto& [existing, clip] : clips_) {
        if (existing == name) {
            return &clip;
        }
    }
    return nullptr;
}

bool Animation::startClip(std::string_view name, float fadeSeconds) {
    const std::shared_ptr<const AnimationClip>* clip = find(name);
    if (!clip) {
        engine().log().warning("Animation on " + gameObject().name() + ": no clip \"" +
                               std::string(name) + "\"");
        // Nothing has been touched yet: an unknown name leaves the running clip and its name as
        // they were.
        return false;
    }
    current_ = std::string(name);
    player_.play(gameObject(), *clip, 0, fadeSeconds, engine().log());
    player_.apply();
    return true;
}

bool Animation::play(std::string_view name) {
    return startClip(name, 0);
}

bool Animation::play() {
    if (!defaultClip.empty()) {
        // A default name that matches no clip fails with a warning; the first clip is not tried
        // instead.
        return play(defaultClip);
    }
    if (clips_.empty()) {
        engine().log().warning("Animation on " + gameObject().name() + ": no clip to play");
        return false;
    }
    return play(clips_.front().first);
}

bool Animation::crossFade(std::string_view name, float seconds) {
    return startClip(name, seconds);
}

bool Animation::isPlaying(std::string_view name) const {
    // The name outlives a clip that ran to its end, so the player has to be asked as well.
    return current_ == name && isPlaying();
}

bool Animation::isPlaying() const {
    const AnimationClip* clip = player_.clip();
    return clip && (clip->loop || !player_.reachedEnd());
}

void Animation::stop() {
    player_.stop();
    current_.clear();
}

void Animation::tick(double seconds) {
    player_.advance(seconds * speed);
    player_.apply();
}

void Animation::onEnable() {
    // The check for clips comes first so that a component with none stays quiet instead of logging
    // play()'s warning.
    if (playAutomatically && !isPlaying() && !clips_.empty()) {
        play();
    }
}

void Animation::update() {
    const Time& time = engine().time();
    tick(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace engine::ui
