#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Keeps a windowed frame loop at the display's pace when presenting does not wait for the
// display: a renderer without vsync, or a frame left unpresented because nothing changed.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;
    struct Timing {
        std::function<TimePoint()> now;
        std::function<void(TimePoint)> sleepUntil;
    };
    static Timing realTime();

    explicit FramePacer(Duration period, Timing timing = realTime());

    // At the end of a frame. `waited`: presenting waited for the display, so the frame's
    // pace is kept already. Otherwise sleeps to one period after the last frame's end; a
    // frame that took longer does not make the next ones hurry.
    void endFrame(bool waited);
    Duration period() const { return period_; }

    // The period of a display refreshing `hertz` times a second; 60 Hz when unknown or absurd.
    static Duration periodOf(int hertz);

private:
    Duration period_;
    Timing timing_;
    TimePoint next_{};
};

} // namespace engine
