/*
 * Runs picture downloads on worker threads and returns their results on the main thread. fetch
 * picks a worker and posts the job; the job runs download and posts the result to finished_, and
 * poll drains that queue, which settles the counts and completes the task. queued_ and inFlight_
 * are touched only in fetch, workerFor and finished, so they need no lock as long as fetch and
 * poll stay on one thread. stopping_ crosses threads: it cancels waiting jobs and is handed to the
 * running request.
 */
#include "platform/PictureDownloader.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace platform {

namespace {

bool isWebAddress(const std::string& url) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string head = lower(std::string_view(url).substr(0, 8));
    return head.starts_with("http://") || head.starts_with("https://");
}

bool readWhole(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    // Room for one byte too many: a file of exactly maxBytes passes, a longer one fills the extra
    // byte and is refused without being read to its end.
    bytes.assign(maxBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes.size() <= maxBytes;
}

} // namespace

PictureDownloader::PictureDownloader(std::filesystem::path cacheFolder, Limits limits)
    : limits_(limits), cache_(std::move(cacheFolder)), check_(limits.maxSide) {}

// Every worker's running download is cut short at once, before the first of them is joined.
PictureDownloader::~PictureDownloader() {
    stopping_ = true;
}

Task<PictureResult> PictureDownloader::fetch(const std::string& url) {
    TaskSource<PictureResult> source;
    Task<PictureResult> task = source.task();
    if (!isWebAddress(url)) {
        // Refused before anything is sent; still answered in a poll, like every other request.
        finished_.post([source, url]() mutable {
            source.complete(
                {{}, "refused \"" + url.substr(0, 200) + "\": not an http or https address"});
        });
        return task;
    }
    const std::size_t worker = workerFor(url);
    ++queued_[worker];
    // A new address starts at count 0. For one already on its way workerFor gave the same owner
    // back, so the assignment changes nothing and only the count grows, from 1 to 2 for a second
    // request.
    auto& [owner, count] = inFlight_[url];
    owner = worker;
    ++count;
    workers_[worker].post([this, source, url, worker]() mutable {
        PictureResult result = stopping_ ? PictureResult{{}, "cancelled"} : download(url);
        finished_.post([this, source, url, worker, result = std::move(result)]() mutable {
            // The counts are settled first, so code that runs on completion sees this request as
            // gone.
            finished(worker, url);
            source.complete(std::move(result));
        });
    });
    return task;
}

std::size_t PictureDownloader::workerFor(const std::string& url) const {
    if (auto found = inFlight_.find(url); found != inFlight_.end()) {
        return found->second.first;
    }
    // The first of equal workers wins: queue lengths 1, 0, 0 give worker 1.
    return static_cast<std::size_t>(std::min_element(queued_.begin(), queued_.end()) -
                                    queued_.begin());
}

void PictureDownloader::finished(std::size_t worker, const std::string& url) {
    --queued_[worker];
    // Two requests for one address keep the entry until the second has finished; erasing it at the
    // first would let a third go to another worker while one is still on its way.
    if (auto found = inFlight_.find(url); found != inFlight_.end() && --found->second.second == 0) {
        inFlight_.erase(found);
    }
}

void PictureDownloader::poll() {
    finished_.drain();
}

PictureResult PictureDownloader::download(const std::string& url) const {
    const std::optional<PictureCache::Entry> cached = cache_.find(url);
    std::string bytes;
    const bool cachedWhole =
        cached && readWhole(cached->file, limits_.maxBytes, bytes) && check_.problem(bytes).empty();
    HttpRequest request;
    request.url = url;
    request.timeout = limits_.timeout;
    request.maxBodyBytes = limits_.maxBytes;
    // Validators go out only with a copy that was read and checked, since a 304 brings no picture
    // and needs one to fall back on.
    if (cachedWhole) {
        request.ifNoneMatch = cached->etag;
        request.ifModifiedSince = cached->lastModified;
    }
    HttpResponse response = http_.get(request, &stopping_);
    std::string error;
    if (!response.answered) {
        error = response.error;
    } else if (response.status == 304 && cachedWhole) {
        return {cached->file, {}};
    } else if (response.status != 200) {
        error = "HTTP " + std::to_string(response.status);
    } else if (std::string problem = check_.problem(response.body); !problem.empty()) {
        error = problem;
    } else {
        std::optional<PictureCache::Entry> stored =
            cache_.store(url, response.body, response.etag, response.lastModified, error);
        if (stored) {
            return {stored->file, {}};
        }
    }
    // A kept copy serves while the network or the server fails.
    if (cachedWhole && !response.answered) {
        return {cached->file, {}};
    }
    return {{}, error};
}

} // namespace platform
