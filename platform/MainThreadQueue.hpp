#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed from other threads to the main thread, which runs it when it drains the queue (once
// per frame).
class MainThreadQueue {
public:
    void post(std::function<void()> job);
    // Runs the jobs posted before the call, in order; jobs they post wait for the next drain.
    void drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
};

} // namespace platform
