#pragma once

#include "platform/BackgroundWorker.hpp"
#include "platform/HttpFetcher.hpp"
#include "platform/MainThreadQueue.hpp"
#include "platform/PictureCache.hpp"
#include "platform/PictureCheck.hpp"
#include "platform/Task.hpp"

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

// The answer to a picture download: a checked picture file in the cache, or why there is none.
struct PictureResult {
    std::filesystem::path file;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Downloads pictures (icons of promoted games) over http or https on a worker thread, never
// holding up the frame. What arrives is bounded in time and size and must be a picture that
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

private:
    Limits limits_;
    PictureCache cache_;
    PictureCheck check_;
    HttpFetcher http_;
    MainThreadQueue finished_;
    BackgroundWorker worker_; // last: joined before anything it uses goes away
};

} // namespace platform
