#pragma once

namespace app {

// SIGTERM and SIGINT ask the main loop to stop, headless or windowed: the loop ends the frame it
// is in, the game closes its store and log, and the process exits with 128 + the signal. SDL is
// told to leave these signals alone, so that only this path handles them.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0.
    static int caught();
    static const char* name(int signal);
};

} // namespace app
