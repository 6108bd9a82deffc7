/*
 * Holds the deadline for the next frame's end and sleeps until it, through clock functions the
 * caller can replace.
 */
#include "engine/FramePacer.hpp"

#include <thread>

namespace engine {

FramePacer::Timing FramePacer::realTime() {
    return {[] { return std::chrono::steady_clock::now(); },
            [](TimePoint until) { std::this_thread::sleep_until(until); }};
}

FramePacer::FramePacer(Duration period, Timing timing)
    : period_(period), timing_(std::move(timing)) {}

void FramePacer::endFrame(bool waited) {
    const TimePoint now = timing_.now();
    if (waited || next_ <= now) {
        next_ = now + period_;
        return;
    }
    timing_.sleepUntil(next_);
    // Steps on from the deadline, not from the clock, so waking late shortens the next sleep
    // instead of adding drift.
    next_ += period_;
}

FramePacer::Duration FramePacer::periodOf(int hertz) {
    constexpr int kFallback = 60;
    const int rate = hertz >= 24 && hertz <= 500 ? hertz : kFallback;
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / rate));
}

} // namespace engine
