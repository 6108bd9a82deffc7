/*
 * Rounds an eased blend to an integer and reports it only when it differs from last_, which begins
 * at from_.
 */
#include "engine/tween/IntTween.hpp"

#include <cmath>

namespace engine::tween {

void IntTween::begin() {
    last_ = from_;
}

void IntTween::render(double loopTime, int loop) {
    const double eased = easedProgress(loopTime, loop);
    // Widening to_ before the subtraction keeps distant endpoints from overflowing int.
    const int value =
        static_cast<int>(std::lround(from_ + (static_cast<double>(to_) - from_) * eased));
    if (value != last_) {
        report(value);
    }
}

void IntTween::end() {
    if (!reported_) {
        report(last_);
    }
}

void IntTween::report(int value) {
    last_ = value;
    reported_ = true;
    if (step_) {
        step_(value);
    }
}

} // namespace engine::tween
