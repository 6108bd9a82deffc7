#pragma once

#include "engine/Ref.hpp"
#include "engine/ui/AnimationClip.hpp"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Log;
} // namespace engine

namespace engine::ui {

// Plays one clip on an object's tree, optionally blending in from the pose the tree had when it
// started. Once a clip that does not loop has written its last pose it writes nothing more, so
// other code (a tween, a layout) may move the objects afterwards.
class AnimPlayer {
public:
    // Tracks whose object is missing (or lacks a CanvasGroup for alpha) are logged and skipped.
    void play(GameObject& root, std::shared_ptr<const AnimationClip> clip, double startTime,
              double fadeSeconds, Log& log);
    void stop();
    void advance(double seconds);
    // Writes the pose for the current time.
    void apply();

    bool playing() const { return clip_ != nullptr; }
    const AnimationClip* clip() const { return clip_.get(); }
    double time() const { return time_; }
    // Played to its end once (a looping clip too: one cycle).
    bool reachedEnd() const;
    // Time over length: past 1 once a looping clip goes round again.
    double normalizedTime() const;

private:
    struct Binding {
        Ref<GameObject> object;
        Vec3 from;
    };

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Binding> bindings_;
    double time_ = 0;
    double fade_ = 0;
    double fadeElapsed_ = 0;
    bool held_ = false;
    unsigned generation_ = 0;
};

} // namespace engine::ui
