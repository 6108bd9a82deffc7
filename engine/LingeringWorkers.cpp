/*
 * Holds one process-wide atomic count, so that threads can raise, lower and read it without a
 * lock.
 */
#include "engine/LingeringWorkers.hpp"

#include <atomic>

namespace engine {

namespace {

std::atomic<int> lingering{0};

} // namespace

void LingeringWorkers::started() {
    ++lingering;
}

void LingeringWorkers::ended() {
    --lingering;
}

int LingeringWorkers::running() {
    return lingering.load();
}

} // namespace engine
