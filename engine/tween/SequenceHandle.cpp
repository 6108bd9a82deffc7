/*
 * Builds a sequence's timeline through a weak pointer, so the handle never keeps the sequence
 * alive. The building calls go through sequence(), which yields null once the sequence is freed or
 * over, and they return the handle so calls can be chained. Tween arguments are locked on the way,
 * so a part that is already over reaches the sequence as null.
 */
#include "engine/tween/SequenceHandle.hpp"

namespace engine::tween {

std::shared_ptr<Sequence> SequenceHandle::sequence() const {
    std::shared_ptr<Sequence> s = sequence_.lock();
    return s && !s->over() ? s : nullptr;
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    if (auto s = sequence()) {
        s->append(tween.lock());
    }
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    if (auto s = sequence()) {
        s->join(tween.lock());
    }
    return *this;
}

SequenceHandle& SequenceHandle::insert(double at, const TweenHandle& tween) {
    if (auto s = sequence()) {
        s->insert(at, tween.lock());
    }
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(double seconds) {
    if (auto s = sequence()) {
        s->appendInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> callback) {
    if (auto s = sequence()) {
        s->appendCallback(std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(double at, std::function<void()> callback) {
    if (auto s = sequence()) {
        s->insertCallback(at, std::move(callback));
    }
    return *this;
}

// Locks the weak pointer itself instead of using sequence(), so a finished sequence still tells
// its length while it exists; 0 once it is freed.
double SequenceHandle::duration() const {
    std::shared_ptr<Sequence> s = sequence_.lock();
    return s ? s->duration() : 0;
}

} // namespace engine::tween
