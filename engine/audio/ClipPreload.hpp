#pragma once

#include "engine/audio/AudioClip.hpp"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine::audio {

// Reads clips on a worker, one after the other, while the caller goes on (a window's start), so
// that the scenes built later find their sounds read. Whoever needs one takes it: a clip read
// already, or the one in hand once it is done; one the worker has not reached is left to the
// caller, and the worker skips it.
class ClipPreload {
public:
    // `names` lists the clips to read, on the worker; `read` reads one (null when it cannot).
    ClipPreload(std::function<std::vector<std::string>()> names,
                std::function<ClipPtr(const std::string&)> read);
    // Stops after the clip in hand.
    ~ClipPreload();
    ClipPreload(const ClipPreload&) = delete;
    ClipPreload& operator=(const ClipPreload&) = delete;

    // The clip `name` as the worker read it, handed over once (waiting for it while it is being
    // read); nothing when the worker has not reached it, which then leaves it to the caller.
    std::optional<ClipPtr> take(const std::string& name);
    // How many the worker has read.
    std::size_t finished() const;

private:
    void run(const std::function<std::vector<std::string>()>& names);

    std::function<ClipPtr(const std::string&)> read_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, ClipPtr, std::less<>> done_;
    std::set<std::string, std::less<>> taken_;
    std::string inHand_;
    std::size_t finished_ = 0;
    bool stop_ = false;
    std::thread worker_; // last: started once the rest stands
};

} // namespace engine::audio
