/*
 * Runs one tween's clock and turns elapsed time into rendered poses and callbacks. seek() is the
 * heart of it: once the delay has passed it calls begin() a single time, renders the plays
 * reached, then calls onUpdate and, at the end, end() and onComplete. busy_ marks that stretch, so
 * a callback cannot re-enter seek(), and a completing stop() asked for meanwhile is held in
 * stopRequested_.
 */
#include "engine/tween/Tween.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

namespace {

const GameObject* objectOf(Object* owner) {
    if (auto* object = dynamic_cast<GameObject*>(owner)) {
        return object;
    }
    if (auto* component = dynamic_cast<Component*>(owner)) {
        return &component->gameObject();
    }
    return nullptr;
}

} // namespace

Tween::Tween(double duration, Object* owner)
    : duration_(std::max(0.0, duration)), owner_(owner), ownerObject_(objectOf(owner)),
      bound_(owner != nullptr) {}

// The Ref is tested before the walk because ownerObject_ is a raw pointer that must not be
// followed once the owner is freed.
bool Tween::ownerGone() const {
    if (!bound_) {
        return false;
    }
    if (!owner_.get()) {
        return true;
    }
    for (const GameObject* o = ownerObject_; o; o = o->parent()) {
        if (o->destroyPending()) {
            return true;
        }
    }
    return false;
}

// With delay 1, duration 2 and 3 loops this is 7; a loop count of 0 counts as one play.
double Tween::span() const {
    if (options.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return options.delay + duration_ * std::max(1, options.loops);
}

// Odd Yoyo plays mirror the progress before easing: 0.5 s into play 1 of a 2 s tween, 0.25 becomes
// 0.75. A zero duration counts as fully played.
float Tween::easedProgress(double loopTime, int loop) const {
    double progress = duration_ > 0 ? std::clamp(loopTime / duration_, 0.0, 1.0) : 1.0;
    if (options.loopType == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1 - progress;
    }
    return ease(options.ease, static_cast<float>(progress));
}

void Tween::call(const std::function<void()>& callback, std::string_view what) {
    if (callback) {
        guard(callback, what);
    }
}

void Tween::seek(double elapsed) {
    if (over() || busy_) {
        return;
    }
    elapsed_ = std::max(elapsed_, elapsed);
    if (elapsed_ < options.delay - kTimeSlack) {
        return;
    }
    busy_ = true;
    if (!begun_) {
        begun_ = true;
        guard([this] { begin(); }, "tween start");
    }
    // The slack lets elapsed_ stop just short of the delay, which would make this negative.
    const double local = std::max(0.0, elapsed_ - options.delay);
    const bool forever = options.loops < 0 && duration_ > 0;
    const int loops = std::max(1, options.loops);
    const bool done = !forever && local >= duration_ * loops - kTimeSlack;
    if (done) {
        renderLoopsUpTo(duration_ * loops);
    } else {
        renderLoopsUpTo(local);
    }
    // Rendering may have killed the tween or its owner, so dropped() is asked again before each
    // callback.
    if (!dropped()) {
        call(options.onUpdate, "tween onUpdate");
    }
    if (done && !dropped()) {
        finished_ = true;
        guard([this] { end(); }, "tween");
        call(options.onComplete, "tween onComplete");
    }
    // Must be cleared before the postponed stop(), which would otherwise only postpone itself
    // again.
    busy_ = false;
    if (stopRequested_) {
        stopRequested_ = false;
        stop(true);
    }
}

// With duration 2, 3 loops and `local` 5, plays 0 and 1 are rendered at their end and play 2 at 1.
// At 6 the cap of loops - 1 keeps it on play 2, rendered at 2, instead of opening a fourth play.
void Tween::renderLoopsUpTo(double local) {
    const int loops =
        options.loops < 0 ? std::numeric_limits<int>::max() : std::max(1, options.loops);
    int loop = duration_ > 0
                   ? static_cast<int>(std::min<double>(std::floor(local / duration_), loops - 1))
                   : loops - 1;
    // Each loop passed over ends in full first, so a sequence fires every callback it holds.
    for (; loop_ < loop && !dropped(); ++loop_) {
        guard([this] { render(duration_, loop_); }, "tween");
    }
    if (!dropped()) {
        const double loopTime = local - duration_ * loop;
        guard([&] { render(std::min(loopTime, duration_), loop); }, "tween");
    }
}

void Tween::stop(bool complete) {
    if (over()) {
        return;
    }
    if (!complete) {
        killed_ = true;
    } else if (busy_) {
        stopRequested_ = true;
    } else {
        this->complete();
        // Set on top of finished_, which rewind() clears, so a part completed this way does not
        // play again when its sequence loops.
        killed_ = true;
    }
}

// An endless tween has no end to jump to, so the current play is made its last: in play 3, loops
// becomes 4 and span() turns finite.
void Tween::complete() {
    if (options.loops < 0) {
        options.loops = loop_ + 1;
    }
    seek(span());
}

void Tween::rewind() {
    if (begun_ && !dropped()) {
        guard([this] { rewindPose(); }, "tween");
    }
    // Reset directly, since seek() never moves the clock back. begun_ stays set, so begin() is not
    // run again.
    elapsed_ = 0;
    loop_ = 0;
    finished_ = false;
}

void Tween::stopInvolving(const Object& object, bool complete) {
    if (belongsTo(object)) {
        stop(complete);
    }
}

} // namespace engine::tween
