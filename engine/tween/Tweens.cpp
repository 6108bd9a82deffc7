/*
 * Owns the started tweens and advances them once per pass. Factory methods wrap a getter and
 * setter, or a path, in a tween and hand it to start(), which numbers and stores it; update()
 * later advances the list and sweeps out what has ended. Tweens adopted by a sequence may linger
 * in the list until that sweep, so the walks skip nested ones and reach them through their
 * sequence instead.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/tween/IntTween.hpp"
#include "engine/tween/PathTween.hpp"
#include "engine/tween/ValueTween.hpp"

#include <algorithm>

namespace engine::tween {

// May be called repeatedly: a service already registered is reused with its running tweens, and
// the stage pointer is set to it again.
Tweens& install(Engine& engine) {
    Tweens* tweens = engine.services().get<Tweens>();
    if (!tweens) {
        tweens = &engine.services().set(std::make_shared<Tweens>(engine.log()));
    }
    engine.stages().tweens = tweens;
    return *tweens;
}

void Tweens::run(Engine& engine) {
    update(engine.time().deltaTime, engine.time().unscaledDeltaTime);
}

void Tweens::update(double seconds, double unscaledSeconds) {
    // Tweens started by a callback land past `count` and wait for the next pass; the ones that
    // end are swept out once the outermost pass is over, so none is freed during the walk.
    ++passDepth_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // The raw pointer survives a callback that starts tweens: the vector may reallocate, but
        // it holds shared_ptrs and the tween itself does not move.
        Tween* tween = tweens_[i].get();
        if (!tween->nested() && !tween->over()) {
            // If a callback runs a pass of its own, the tween that called it is not advanced
            // again, because seek() returns while busy_ is set.
            tween->advance(tween->options.unscaledTime ? unscaledSeconds : seconds);
        }
    }
    if (--passDepth_ == 0) {
        std::erase_if(tweens_, [](const auto& t) { return t->nested() || t->over(); });
    }
}

// Only registers the tween and renders nothing, so the caller can still set delay, ease and
// callbacks through the handle before the next pass.
template <class T>
std::shared_ptr<T> Tweens::start(std::shared_ptr<T> tween) {
    tween->id_ = nextId_++;
    tween->log_ = &log_;
    tweens_.push_back(tween);
    return tween;
}

// Making `target` the owner is what stops the lambdas, which capture a raw GameObject pointer,
// from being called once the object is gone. Callers spell out T because it cannot be deduced from
// a lambda passed as a std::function.
template <class T>
TweenHandle Tweens::startValue(GameObject& target, double duration, std::function<T()> get,
                               std::function<void(T)> set, T to) {
    return TweenHandle(start(
        std::make_shared<ValueTween<T>>(target, std::move(get), to, duration, std::move(set))));
}

TweenHandle Tweens::move(GameObject& target, Vec3 to, double duration) {
    GameObject* o = &target;
    return startValue<Vec3>(
        target, duration, [o] { return o->transform().localPosition; },
        [o](Vec3 v) { o->transform().localPosition = v; }, to);
}

// Writes x alone, so moveX, moveY and moveZ can run side by side on one object with different
// eases. move() writes the whole vector and would overwrite them.
TweenHandle Tweens::moveX(GameObject& target, float to, double duration) {
    GameObject* o = &target;
    return startValue<float>(
        target, duration, [o] { return o->transform().localPosition.x; },
        [o](float v) { o->transform().localPosition.x = v; }, to);
}

TweenHandle Tweens::moveY(GameObject& target, float to, double duration) {
    GameObject* o = &target;
    return startValue<float>(
        target, duration, [o] { return o->transform().localPosition.y; },
        [o](float v) { o->transform().localPosition.y = v; }, to);
}

TweenHandle Tweens::moveZ(GameObject& target, float to, double duration) {
    GameObject* o = &target;
    return startValue<float>(
        target, duration, [o] { return o->transform().localPosition.z; },
        [o](float v) { o->transform().localPosition.z = v; }, to);
}

TweenHandle Tweens::moveAnchored(GameObject& target, Vec2 to, double duration) {
    GameObject* o = &target;
    return startValue<Vec2>(
        target, duration, [o] { return o->rect().anchoredPosition; },
        [o](Vec2 v) { o->rect().anchoredPosition = v; }, to);
}

TweenHandle Tweens::scale(GameObject& target, Vec3 to, double duration) {
    GameObject* o = &target;
    return startValue<Vec3>(
        target, duration, [o] { return o->transform().localScale; },
        [o](Vec3 v) { o->transform().localScale = v; }, to);
}

// Each axis starts from its own current scale, so (1, 2, 1) scaled to 3 ends uniform at (3, 3, 3).
TweenHandle Tweens::scale(GameObject& target, float to, double duration) {
    return scale(target, Vec3{to, to, to}, duration);
}

// The angle is blended as a plain number without wrapping: from 350 to 10 turns back through 340
// degrees, not forward through 20.
TweenHandle Tweens::rotate(GameObject& target, float degrees, double duration) {
    GameObject* o = &target;
    return startValue<float>(
        target, duration, [o] { return o->transform().localRotation; },
        [o](float v) { o->transform().localRotation = v; }, degrees);
}

// An empty path only logs a warning. The tween is started all the same, so the caller gets a
// handle that takes options as usual.
TweenHandle Tweens::path(GameObject& target, std::vector<Vec3> waypoints, double duration) {
    if (waypoints.empty()) {
        log_.warning("tween path on " + target.name() + " has no waypoints; it stays in place");
    }
    return TweenHandle(start(std::make_shared<PathTween>(target, std::move(waypoints), duration)));
}

// `from` is fixed at the call, so the first render jumps to it whatever the value is by then.
TweenHandle Tweens::color(Object& owner, Color from, Color to, double duration,
                          std::function<void(Color)> set) {
    return TweenHandle(
        start(std::make_shared<ValueTween<Color>>(owner, from, to, duration, std::move(set))));
}

// `get` is called once, when the delay has passed; later loops start again from that same value.
TweenHandle Tweens::color(Object& owner, std::function<Color()> get, Color to, double duration,
                          std::function<void(Color)> set) {
    return TweenHandle(start(
        std::make_shared<ValueTween<Color>>(owner, std::move(get), to, duration, std::move(set))));
}

// The tween watches `owner` and its parents alone, so anything else the setter captures has to
// outlive the tween.
TweenHandle Tweens::value(Object& owner, float from, float to, double duration,
                          std::function<void(float)> set) {
    return TweenHandle(
        start(std::make_shared<ValueTween<float>>(owner, from, to, duration, std::move(set))));
}

TweenHandle Tweens::value(Object& owner, std::function<float()> get, float to, double duration,
                          std::function<void(float)> set) {
    return TweenHandle(start(
        std::make_shared<ValueTween<float>>(owner, std::move(get), to, duration, std::move(set))));
}

TweenHandle Tweens::integer(Object& owner, int from, int to, double duration,
                            std::function<void(int)> step) {
    return TweenHandle(
        start(std::make_shared<IntTween>(owner, from, to, duration, std::move(step))));
}

// The null owner leaves the sequence unbound, so ownerGone() is false for it. Its duration starts
// at 0, so parts must be added before the next pass, which would otherwise finish it at once.
SequenceHandle Tweens::sequence() {
    return SequenceHandle(start(std::make_shared<Sequence>(nullptr)));
}

SequenceHandle Tweens::sequence(Object& owner) {
    return SequenceHandle(start(std::make_shared<Sequence>(&owner)));
}

// find() also looks inside sequences, so a part can be killed by its own id. `top` is a copy of
// the shared_ptr and keeps the tween alive while completing runs callbacks. Called from the
// tween's own callback with `complete`, this returns true although the jump is still pending.
bool Tweens::kill(TweenId id, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> top = tweens_[i];
        if (top->nested()) {
            continue;
        }
        if (Tween* found = top->find(id); found && !found->over()) {
            found->stop(complete);
            return true;
        }
    }
    return false;
}

// Counts top-level tweens: a sequence with three parts on `target` adds 1 to the result.
int Tweens::killAll(const Object& target, bool complete) {
    int killed = 0;
    // A copy: completing runs callbacks, which may start tweens.
    std::vector<std::shared_ptr<Tween>> all = tweens_;
    for (const auto& tween : all) {
        if (tween->nested() || !tween->involves(target)) {
            continue;
        }
        ++killed;
        tween->stopInvolving(target, complete);
    }
    return killed;
}

// over() is tested as well because a tween's involves() looks at dropped() alone, and a finished
// tween stays in the list until the sweep.
bool Tweens::isTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->nested() && !t->over() && t->involves(target);
    });
}

// Stopping without completing calls nothing back, so the list can be walked without a copy. The
// entries stay until the next sweep.
void Tweens::killEverything() {
    for (const auto& tween : tweens_) {
        tween->stop();
    }
}

// A sequence counts as one, whatever number of parts it holds.
std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->nested() && !t->over(); }));
}

} // namespace engine::tween
