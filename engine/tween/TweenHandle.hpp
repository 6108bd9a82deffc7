#pragma once

#include "engine/tween/Tween.hpp"

#include <memory>

namespace engine::tween {

// What a caller keeps of a started tween. Options are meant to be set right after the start,
// before the first tween pass; every call on a tween that is over does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenId id() const;
    // Not finished, not killed, its target alive.
    bool active() const;

    TweenHandle& ease(Ease curve);
    TweenHandle& delay(double seconds);
    // `count` plays in all; -1 forever.
    TweenHandle& loops(int count, LoopType type = LoopType::Restart);
    TweenHandle& unscaledTime(bool unscaled = true);
    TweenHandle& onComplete(std::function<void()> callback);
    TweenHandle& onUpdate(std::function<void()> callback);

    // `complete`: jump to the end first, calling onComplete.
    void kill(bool complete = false);

    std::shared_ptr<Tween> lock() const;

private:
    std::weak_ptr<Tween> tween_;
};

} // namespace engine::tween
