#include "engine/SdlSubsystemLock.hpp"

namespace engine {

std::mutex& sdlSubsystemLock() {
    // Never destroyed: a lingering worker may still stop its subsystem while the process exits.
    static auto* lock = new std::mutex;
    return *lock;
}

} // namespace engine
