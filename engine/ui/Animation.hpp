#pragma once

#include "engine/Component.hpp"
#include "engine/ui/AnimPlayer.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Clips by name, played or cross-faded on the object's tree. A clip that does not loop stops
// playing at its end and leaves its last pose in place.
class Animation : public ComponentOf<Animation> {
public:
    // Played each time the object becomes active, unless something else is already playing.
    bool playAutomatically = true;
    // "" for the first clip added.
    std::string defaultClip;
    bool unscaledTime = false;
    float speed = 1;

    void addClip(std::string name, AnimationClip clip);
    void addClip(std::string name, std::shared_ptr<const AnimationClip> clip);
    bool hasClip(std::string_view name) const { return find(name) != nullptr; }

    // Starts the clip from its beginning, even if it was playing.
    bool play(std::string_view name);
    bool play();
    // Blends from the pose of the moment into the clip over `seconds`.
    bool crossFade(std::string_view name, float seconds = 0.3f);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    // "" when nothing played yet or after stop.
    const std::string& currentClip() const { return current_; }
    // Leaves the pose where it is.
    void stop();

    // Moves on by `seconds`; update does it with the frame's time.
    void tick(double seconds);

    void onEnable() override;
    void update() override;

private:
    const std::shared_ptr<const AnimationClip>* find(std::string_view name) const;
    bool startClip(std::string_view name, float fadeSeconds);

    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips_;
    std::string current_;
    AnimPlayer player_;
};

} // namespace engine::ui
