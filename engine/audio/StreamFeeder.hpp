#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::audio {

class ClipStream;

// The thread that keeps every playing stream's window full, so that neither the main thread nor
// the mixer's thread ever decodes. It starts with the first stream and wakes often enough to
// stay well ahead of the window.
class StreamFeeder {
public:
    StreamFeeder() = default;
    ~StreamFeeder();
    StreamFeeder(const StreamFeeder&) = delete;
    StreamFeeder& operator=(const StreamFeeder&) = delete;

    // Main thread. A stream added is filled at once.
    void add(std::shared_ptr<ClipStream> stream);
    // The feeder may still be filling it; it keeps its own reference until it is done.
    void remove(const ClipStream* stream);
    std::size_t size() const;
    // Ends the thread (the destructor does it too).
    void stop();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<ClipStream>> streams_;
    bool added_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine::audio
