#pragma once

#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine::tween {

// Builds a sequence. Add tweens right after starting them: from then on the sequence drives them
// and the tween pass leaves them alone.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Sequence> sequence)
        : TweenHandle(sequence), sequence_(std::move(sequence)) {}

    SequenceHandle& append(const TweenHandle& tween);
    // Runs alongside the tween appended last.
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& insert(double at, const TweenHandle& tween);
    SequenceHandle& appendInterval(double seconds);
    SequenceHandle& appendCallback(std::function<void()> callback);
    SequenceHandle& insertCallback(double at, std::function<void()> callback);
    // The timeline's length, one loop.
    double duration() const;

private:
    std::shared_ptr<Sequence> sequence() const;
    std::weak_ptr<Sequence> sequence_;
};

} // namespace engine::tween
