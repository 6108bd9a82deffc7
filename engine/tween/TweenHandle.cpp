/*
 * Lets callers adjust or end a tween they do not own. The setters write straight into the tween's
 * options and return the handle for chaining; they go through lock(), which yields null once the
 * tween is freed or over.
 */
#include "engine/tween/TweenHandle.hpp"

namespace engine::tween {

std::shared_ptr<Tween> TweenHandle::lock() const {
    std::shared_ptr<Tween> tween = tween_.lock();
    return tween && !tween->over() ? tween : nullptr;
}

// Bypasses lock(), so a finished tween still tells its id while it exists. 0 is never a started
// tween's id, as Tweens numbers from 1.
TweenId TweenHandle::id() const {
    std::shared_ptr<Tween> tween = tween_.lock();
    return tween ? tween->id() : 0;
}

bool TweenHandle::active() const {
    return lock() != nullptr;
}

TweenHandle& TweenHandle::ease(Ease curve) {
    if (auto tween = lock()) {
        tween->options.ease = curve;
    }
    return *this;
}

TweenHandle& TweenHandle::delay(double seconds) {
    if (auto tween = lock()) {
        // Written as a comparison so that NaN ends up as 0 too.
        tween->options.delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
    if (auto tween = lock()) {
        // 0 is stored unchanged and still plays once, because Tween raises it to 1.
        tween->options.loops = count < 0 ? -1 : count;
        tween->options.loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::unscaledTime(bool unscaled) {
    if (auto tween = lock()) {
        tween->options.unscaledTime = unscaled;
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    if (auto tween = lock()) {
        tween->options.onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> callback) {
    if (auto tween = lock()) {
        tween->options.onUpdate = std::move(callback);
    }
    return *this;
}

void TweenHandle::kill(bool complete) {
    // The locked pointer keeps the tween alive while completing runs its callbacks.
    if (auto tween = lock()) {
        tween->stop(complete);
    }
}

} // namespace engine::tween
