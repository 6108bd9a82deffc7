#pragma once

#include "platform/BackgroundWorker.hpp"
#include "platform/HttpFetcher.hpp"
#include "platform/MainThreadQueue.hpp"
#include "platform/PictureCache.hpp"
#include "platform/PictureCheck.hpp"
#include "platform/Task.hpp"

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

// The answer to a picture download: a checked picture file in the cache, or why there is none.
struct PictureResult {
    std::filesystem::path file;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Downloads pictures (icons of promoted games) over http or https on a few worker threads at
// once, never holding up the frame, so that a slow server costs about one timeout, not one per
// picture. What arrives is bounded in time and size and must be a picture that
// decodes before it is kept; kept pictures are asked for again with their validators, and serve
// when the network fails.
class PictureDownloader {
public:
    struct Limits {
        std::chrono::milliseconds timeout{8000};
        std::size_t maxBytes = 512 * 1024;
        int maxSide = PictureCheck::kDefaultMaxSide;
    };

    PictureDownloader(std::filesystem::path cacheFolder, Limits limits);
    explicit PictureDownloader(std::filesystem::path cacheFolder)
        : PictureDownloader(std::move(cacheFolder), Limits{}) {}
    ~PictureDownloader();
    PictureDownloader(const PictureDownloader&) = delete;
    PictureDownloader& operator=(const PictureDownloader&) = delete;

    // Main thread. The task completes in a later poll(), always with a result.
    Task<PictureResult> fetch(const std::string& url);
    // Main thread, once per frame: hands finished downloads back.
    void poll();

    // The same work, blocking: what the worker runs.
    PictureResult download(const std::string& url) const;

    static constexpr std::size_t kParallel = 3;

private:
    // The worker of an address already on its way (one download of an address at a time, so its
    // cache entry has one writer), else the one with the fewest downloads waiting.
    std::size_t workerFor(const std::string& url) const;
    void finished(std::size_t worker, const std::string& url);

    Limits limits_;
    PictureCache cache_;
    PictureCheck check_;
    HttpFetcher http_;
    MainThreadQueue finished_;
    std::atomic<bool> stopping_{false};
    // Main thread only: downloads waiting or running, per worker and per address.
    std::array<int, kParallel> queued_{};
    std::unordered_map<std::string, std::pair<std::size_t, int>> inFlight_;
    std::array<BackgroundWorker, kParallel> workers_; // last: joined before what they use goes
};

} // namespace platform
