#include "engine/audio/StreamFeeder.hpp"

#include "engine/audio/ClipStream.hpp"

#include <SDL_thread.h>
#include <algorithm>
#include <chrono>

namespace engine::audio {

namespace {

// A twentieth of the window: the mixer takes a 23 ms buffer at a time.
constexpr auto kPeriod = std::chrono::milliseconds(15);

} // namespace

StreamFeeder::~StreamFeeder() {
    stop();
}

void StreamFeeder::add(std::shared_ptr<ClipStream> stream) {
    {
        std::lock_guard lock(mutex_);
        streams_.push_back(std::move(stream));
        added_ = true;
        if (!thread_.joinable() && !stopping_) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void StreamFeeder::remove(const ClipStream* stream) {
    std::lock_guard lock(mutex_);
    std::erase_if(streams_, [&](const auto& s) { return s.get() == stream; });
}

std::size_t StreamFeeder::size() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

void StreamFeeder::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
    std::lock_guard lock(mutex_);
    streams_.clear();
}

void StreamFeeder::run() {
    std::vector<std::shared_ptr<ClipStream>> work;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        added_ = false;
        work = streams_;
        lock.unlock();
        for (const auto& stream : work) {
            stream->fill();
        }
        // The last reference to a stream may be this one; it goes without the lock held.
        work.clear();
        lock.lock();
        wake_.wait_for(lock, kPeriod, [this] { return stopping_ || added_; });
    }
    lock.unlock();
    // The converters may have left SDL's per-thread error text behind.
    SDL_TLSCleanup();
}

} // namespace engine::audio
