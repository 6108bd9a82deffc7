/*
 * Queues jobs under a mutex and runs them one by one on a thread that sleeps on a condition
 * variable while there are none.
 */
#include "platform/BackgroundWorker.hpp"

namespace platform {

// The thread member is declared last, so the mutex, queue and flag exist before run() touches
// them.
BackgroundWorker::BackgroundWorker() : thread_([this] { run(); }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // An empty queue after the wait means stopping, so jobs already queued run first.
        if (jobs_.empty()) {
            return; // stopping, nothing left
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Running the job unlocked lets post() return at once, even when called from the job
        // itself.
        lock.unlock();
        job();
        job = nullptr; // what it captured goes here, off the lock
        lock.lock();
    }
}

} // namespace platform
