#pragma once

#include "engine/tween/Tween.hpp"

#include <functional>

namespace engine::tween {

// Counts from one integer to another (a score going 0 -> 1250). The step callback hears every
// change of the rounded value, and at the end hears the final value even if it never changed.
class IntTween final : public Tween {
public:
    using Step = std::function<void(int)>;

    IntTween(Object& owner, int from, int to, double duration, Step step)
        : Tween(duration, &owner), from_(from), to_(to), step_(std::move(step)) {}

protected:
    void begin() override;
    void render(double loopTime, int loop) override;
    void end() override;

private:
    void report(int value);

    int from_;
    int to_;
    Step step_;
    int last_ = 0;
    bool reported_ = false;
};

} // namespace engine::tween
