#include "engine/render/SpritePrefetch.hpp"

#include <SDL_image.h>

namespace engine::render {

SpritePrefetch::SpritePrefetch(std::vector<Job> jobs, Log& log)
    : log_(log), loader_(log), jobs_(std::move(jobs)) {
    // SDL_image starts its decoders on first use without a lock: here, before the worker.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    worker_ = std::thread([this] { run(); });
}

SpritePrefetch::~SpritePrefetch() {
    stop_ = true;
    worker_.join();
}

void SpritePrefetch::run() {
    for (const Job& job : jobs_) {
        if (stop_) {
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            if (taken_.count(job.name) != 0) {
                continue;
            }
        }
        DecodedSprite decoded = decodeSprite(loader_, job.file, log_);
        const std::lock_guard lock(mutex_);
        if (taken_.count(job.name) == 0) {
            done_.emplace(job.name, std::move(decoded));
        }
        ++finished_;
    }
}

std::optional<DecodedSprite> SpritePrefetch::take(const std::string& name) {
    const std::lock_guard lock(mutex_);
    taken_.insert(name);
    auto found = done_.find(name);
    if (found == done_.end()) {
        return std::nullopt;
    }
    DecodedSprite decoded = std::move(found->second);
    done_.erase(found);
    return decoded;
}

} // namespace engine::render
