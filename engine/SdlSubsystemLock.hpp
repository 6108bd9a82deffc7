#pragma once

#include <mutex>

namespace engine {

// SDL counts its started subsystems without a lock, and the sound device starts and stops its
// subsystem on a worker while the main thread may be starting or stopping the video: every
// start and stop of a subsystem takes this lock.
std::mutex& sdlSubsystemLock();

} // namespace engine
