#pragma once

#include "engine/Log.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "engine/render/SpriteDecode.hpp"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine::render {

// Decodes pictures on a worker, one after the other, so that a window's later screens find
// their sprites ready; whoever draws takes a finished one, or decodes it itself meanwhile.
class SpritePrefetch {
public:
    struct Job {
        std::string name;
        std::filesystem::path file;
    };

    SpritePrefetch(std::vector<Job> jobs, Log& log);
    // Stops after the picture in hand.
    ~SpritePrefetch();
    SpritePrefetch(const SpritePrefetch&) = delete;
    SpritePrefetch& operator=(const SpritePrefetch&) = delete;

    // The finished picture of `name`, handed over once; nothing while it is not done. A name
    // taken before it was done is not decoded any more (its drawer decodes it).
    std::optional<DecodedSprite> take(const std::string& name);
    std::size_t finished() const { return finished_.load(); }

private:
    void run();

    Log& log_;
    assets::AssetLoader loader_;
    std::vector<Job> jobs_;
    std::mutex mutex_;
    std::map<std::string, DecodedSprite, std::less<>> done_;
    std::set<std::string, std::less<>> taken_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> finished_{0};
    std::thread worker_;
};

} // namespace engine::render
