/*
 * Swaps the waiting jobs out under the lock and runs them without it, so a job may itself call
 * post().
 */
#include "platform/MainThreadQueue.hpp"

namespace platform {

void MainThreadQueue::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(jobs_);
    }
    for (auto& job : due) {
        job();
    }
}

} // namespace platform
