#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One thread that runs jobs in the order they were posted, so that disk and network never hold up
// the main thread.
class BackgroundWorker {
public:
    BackgroundWorker();
    // Raises stopping(), lets the queued jobs run (long ones are expected to cut themselves short
    // when they see it) and joins.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void post(std::function<void()> job);
    const std::atomic<bool>& stopping() const { return stopping_; }

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace platform
