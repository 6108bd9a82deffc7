/*
 * Decodes a list of pictures on one thread while the owner collects results by name. Both sides
 * meet in a shared Work, whose mutex guards the finished results and the names already asked for.
 * A name asked for before its result is ready is left to the caller, and the worker skips it or
 * drops what it decoded.
 */
#include "engine/render/SpritePrefetch.hpp"

#include "engine/LingeringWorkers.hpp"
#include "engine/assets/AssetLoader.hpp"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace engine::render {

// What the worker uses; it holds a share of it, so that it may finish after its owner.
struct SpritePrefetch::Work {
    Work(std::vector<Job> j, Log& l, Decode d)
        : keptLog(l.weak_from_this().lock()), log(l), loader(l), jobs(std::move(j)),
          decode(std::move(d)) {}

    void run() {
        for (const Job& job : jobs) {
            // Looked at between pictures, so a decode under way still runs to its end.
            if (stop) {
                return;
            }
            {
                const std::lock_guard lock(mutex);
                if (taken.count(job.name) != 0) {
                    continue;
                }
            }
            // Runs without the lock, so take() does not wait for a decode. The name may be taken
            // meanwhile, hence the second check below.
            DecodedSprite decoded = decode ? decode(job, log) : decodeSprite(loader, job.file, log);
            const std::lock_guard lock(mutex);
            if (taken.count(job.name) == 0) {
                done.emplace(job.name, std::move(decoded));
            }
            ++finished;
        }
    }

    // Null when nothing owns the log by a shared_ptr: then the owner waits for the worker.
    std::shared_ptr<Log> keptLog;
    Log& log;
    assets::AssetLoader loader;
    std::vector<Job> jobs;
    Decode decode;
    std::mutex mutex;
    std::map<std::string, DecodedSprite, std::less<>> done;
    std::set<std::string, std::less<>> taken;
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> finished{0};
};

SpritePrefetch::SpritePrefetch(std::vector<Job> jobs, Log& log, Decode decode)
    : work_(std::make_shared<Work>(std::move(jobs), log, std::move(decode))) {
    const bool lingers = work_->keptLog != nullptr;
    if (lingers) {
        // Counted before the thread starts, so that ended() cannot come first.
        LingeringWorkers::started();
    }
    worker_ = std::thread([work = work_, lingers]() mutable {
        work->run();
        // Lets go of the share, and with it possibly the log, before the worker is reported as
        // ended.
        work.reset();
        if (lingers) {
            LingeringWorkers::ended();
        }
    });
}

SpritePrefetch::~SpritePrefetch() {
    work_->stop = true;
    // With a share of the log the worker may finish alone; otherwise the log might go first, so
    // the owner waits.
    if (work_->keptLog) {
        worker_.detach();
    } else {
        worker_.join();
    }
}

std::optional<DecodedSprite> SpritePrefetch::take(const std::string& name) {
    const std::lock_guard lock(work_->mutex);
    // Marked even when nothing is ready. No value means no result to hand over; a value with null
    // pixels means that decoding failed.
    work_->taken.insert(name);
    auto found = work_->done.find(name);
    if (found == work_->done.end()) {
        return std::nullopt;
    }
    DecodedSprite decoded = std::move(found->second);
    work_->done.erase(found);
    return decoded;
}

std::size_t SpritePrefetch::finished() const {
    return work_->finished.load();
}

} // namespace engine::render
