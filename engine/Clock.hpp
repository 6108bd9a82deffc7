#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

// Frame times for the loop: a fixed step for headless runs, the wall clock (clamped, so a stall
// never becomes one giant step) for windowed ones.
class Clock {
public:
    static constexpr double kSimulatedStep = 1.0 / 60.0;
    static constexpr double kLongestStep = 0.1;

    explicit Clock(bool simulated)
        : simulated_(simulated), last_(std::chrono::steady_clock::now()) {}

    double nextDelta() {
        if (simulated_) {
            return kSimulatedStep;
        }
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return std::clamp(dt, 0.0, kLongestStep);
    }
    bool simulated() const { return simulated_; }

private:
    bool simulated_;
    std::chrono::steady_clock::time_point last_;
};

} // namespace engine
