#pragma once

#include <filesystem>

namespace app {

// One running game per data folder: a lock on a file in it, held for the whole run and let go by
// the system however the process ends.
class InstanceLock {
public:
    enum class State {
        Held,        // this run owns the folder
        Busy,        // another running game does
        Unavailable, // no lock file can be opened (a read-only folder): nobody can write anyway
    };

    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace app
