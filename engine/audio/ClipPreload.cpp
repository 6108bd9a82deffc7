/*
 * Reads named clips in order on one worker thread and hands each result over to whoever asks for
 * it. The worker and take() meet under one mutex, where a name passes from in hand to done. The
 * reading itself runs outside that lock, so take() waits long only for the very clip being read.
 */
#include "engine/audio/ClipPreload.hpp"

namespace engine::audio {

ClipPreload::ClipPreload(std::function<std::vector<std::string>()> names,
                         std::function<ClipPtr(const std::string&)> read)
    : read_(std::move(read)), worker_([this, names = std::move(names)] { run(names); }) {}

ClipPreload::~ClipPreload() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    worker_.join();
}

void ClipPreload::run(const std::function<std::vector<std::string>()>& names) {
    for (const std::string& name : names()) {
        {
            const std::lock_guard lock(mutex_);
            if (stop_) {
                return;
            }
            if (taken_.count(name) != 0) {
                continue;
            }
            inHand_ = name;
        }
        ClipPtr clip = read_(name);
        {
            const std::lock_guard lock(mutex_);
            done_.emplace(name, std::move(clip));
            inHand_.clear();
            ++finished_;
        }
        changed_.notify_all();
    }
}

std::optional<ClipPtr> ClipPreload::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    // Marked under the lock the worker chooses under, so a name it has not reached is skipped, not
    // read a second time.
    taken_.insert(name);
    changed_.wait(lock, [&] { return inHand_ != name; });
    auto found = done_.find(name);
    if (found == done_.end()) {
        // Not the same as a null clip, which means the worker tried and could not read it.
        return std::nullopt;
    }
    ClipPtr clip = std::move(found->second);
    done_.erase(found);
    return clip;
}

std::size_t ClipPreload::finished() const {
    const std::lock_guard lock(mutex_);
    return finished_;
}

} // namespace engine::audio
