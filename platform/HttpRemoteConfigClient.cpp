/*
 * Fetches a configuration document over HTTP, keeps it between runs in a disk cache and puts its
 * values in use only when activated. Transfers and cache files are handled on the worker, and
 * results come back through the main thread queue, so the unlocked state (documents, fetch info,
 * waiting steps) changes on the main thread alone. The constructor starts the cache load; fetches
 * and activations asked for earlier wait until takeCache has run. A fetch then goes through
 * startFetch, download on the worker, and finishFetch or failFetch.
 */
#include "platform/HttpRemoteConfigClient.hpp"

#include "engine/Log.hpp"
#include "platform/RemoteConfigDocument.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const std::string kPrefix = "remote configuration: ";

// Rounds to whole milliseconds but gives at least 1: 0.25 s becomes 250 ms, while zero or a
// negative setting becomes 1 ms, not a zero timeout.
std::chrono::milliseconds millisecondsOf(double seconds) {
    return std::chrono::milliseconds(std::max(1LL, std::llround(seconds * 1000)));
}

WallClock::duration durationOf(double seconds) {
    return std::chrono::duration_cast<WallClock::duration>(
        std::chrono::duration<double>(std::max(0.0, seconds)));
}

// Within `span` after `since`; a clock set back before `since` counts as outside.
bool within(WallClock::time_point now, WallClock::time_point since, WallClock::duration span) {
    // With a span of 60 s, 59 s after `since` is within and 60 s is not; a zero span contains
    // nothing.
    return now >= since && now - since < span;
}

} // namespace

HttpRemoteConfigClient::HttpRemoteConfigClient(const Settings& settings,
                                               std::filesystem::path cacheFolder, engine::Log& log,
                                               bool offline, Clock clock)
    : log_(log), url_(settings.remoteConfigUrl),
      timeout_(millisecondsOf(settings.remoteConfigTimeoutSeconds)),
      maxBytes_(settings.remoteConfigMaxBytes),
      interval_(durationOf(settings.remoteConfigMinimumIntervalSeconds)), offline_(offline),
      clock_(std::move(clock)), cache_(std::move(cacheFolder)) {
    worker_.post([this] {
        RemoteConfigCache::Contents contents = cache_.load();
        mainThread_.post(
            [this, contents = std::move(contents)]() mutable { takeCache(std::move(contents)); });
    });
}

WallClock::time_point HttpRemoteConfigClient::now() const {
    // As precise as the cache keeps it, so that a time read back equals the one written.
    return std::chrono::floor<std::chrono::milliseconds>(clock_());
}

// Main thread only, as `loaded_` and `afterLoad_` have no lock. The step may run inside this call.
void HttpRemoteConfigClient::whenLoaded(std::function<void()> step) {
    if (loaded_) {
        step();
    } else {
        afterLoad_.push_back(std::move(step));
    }
}

void HttpRemoteConfigClient::takeCache(RemoteConfigCache::Contents contents) {
    for (const std::string& problem : contents.problems) {
        log_.warning(kPrefix + problem);
    }
    fetched_ = std::move(contents.fetched);
    active_ = std::move(contents.active);
    if (active_) {
        values_.activate(active_->values);
        log_.info(kPrefix + std::to_string(active_->values.size()) +
                  " values of the last activation are in use");
    }
    if (contents.lastFetch) {
        info_ = *contents.lastFetch;
    }
    // Set before the steps run, so a step that leads back to whenLoaded runs its new step at once
    // instead of adding it to a list that is not looked at again.
    loaded_ = true;
    auto steps = std::move(afterLoad_);
    afterLoad_.clear();
    for (auto& step : steps) {
        step();
    }
}

// Checks asked for before an answer arrives share it: the first job to report back completes the
// whole list, and later ones find it empty.
Task<DependencyStatus> HttpRemoteConfigClient::checkAndFixDependencies() {
    dependencyChecks_.emplace_back();
    Task<DependencyStatus> task = dependencyChecks_.back().task();
    worker_.post([this] {
        std::string problem = cache_.makeFolder();
        // An offline run makes no request, so it needs no network library: it is not opened.
        std::string note;
        bool network = offline_ || fetcher_.available(&note);
        mainThread_.post([this, problem, network, note] {
            if (!note.empty()) {
                log_.write(network ? engine::LogLevel::Info : engine::LogLevel::Warning, note);
            }
            if (!problem.empty()) {
                log_.warning(kPrefix + problem + "; fetched values last only for this run");
            }
            auto checks = std::move(dependencyChecks_);
            dependencyChecks_.clear();
            for (auto& check : checks) {
                check.complete(network ? DependencyStatus::Available
                                       : DependencyStatus::UnavailableOther);
            }
        });
    });
    return task;
}

Task<> HttpRemoteConfigClient::setDefaults(const Defaults& defaults) {
    values_.setDefaults(defaults);
    TaskSource<> source;
    finishLater([source]() mutable { source.complete(); });
    return source.task();
}

Task<> HttpRemoteConfigClient::fetch(std::chrono::milliseconds cacheExpiration) {
    TaskSource<> source;
    Task<> task = source.task();
    whenLoaded([this, source, cacheExpiration] { startFetch(source, cacheExpiration); });
    return task;
}

// The order of the tests matters: a running fetch is joined before freshness and throttling are
// looked at, so a joining caller gets that fetch's outcome whatever its own `cacheExpiration`.
void HttpRemoteConfigClient::startFetch(TaskSource<> source,
                                        std::chrono::milliseconds cacheExpiration) {
    const WallClock::time_point now = this->now();
    if (offline_) {
        failFetch(source, FetchFailureReason::Error, "offline, no request is made",
                  engine::LogLevel::Info);
        return;
    }
    if (url_.empty()) {
        failFetch(source, FetchFailureReason::Error, "no address is set", engine::LogLevel::Info);
        return;
    }
    if (fetchInFlight_) {
        fetchInFlight_->task().then([source](const Task<>& running) mutable {
            running.isCompleted() ? source.complete() : source.fault();
        });
        return;
    }
    if (fetched_ && within(now, fetched_->fetchTime, cacheExpiration)) {
        log_.info(kPrefix + "the values fetched at " + formatUtc(fetched_->fetchTime) +
                  " are recent enough, no request is made");
        finishLater([source]() mutable { source.complete(); });
        return;
    }
    // An end further away than one interval cannot have been set by this clock and setting, so it
    // is ignored. With a 60 s interval, 40 s left throttles; an hour left, after the clock was set
    // back, does not.
    if (now < info_.throttledEndTime && info_.throttledEndTime - now <= interval_) {
        failFetch(source, FetchFailureReason::Throttled,
                  "throttled until " + formatUtc(info_.throttledEndTime));
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    fetchInFlight_ = source;
    // Filled by position, so it depends on the field order of HttpRequest. Without a fetched
    // document the ETag stays empty.
    HttpRequest request{url_, fetched_ ? fetched_->etag : std::string(), timeout_, maxBytes_, {}};
    worker_.post([this, request] {
        Download answer = download(request);
        mainThread_.post(
            [this, answer = std::move(answer)]() mutable { finishFetch(std::move(answer)); });
    });
}

HttpRemoteConfigClient::Download
HttpRemoteConfigClient::download(const HttpRequest& request) const {
    Download answer;
    HttpResponse response = fetcher_.get(request, &worker_.stopping());
    if (!response.answered) {
        answer.error = response.error;
        return answer;
    }
    // Holds for an error status or a refused document too: finishFetch then starts the throttling
    // interval, which a failed connection does not.
    answer.reachedService = true;
    // A 304 counts only if an ETag was sent; otherwise it falls through and is reported as an
    // error status.
    if (response.status == 304 && !request.ifNoneMatch.empty()) {
        answer.notModified = true;
        return answer;
    }
    if (response.status != 200) {
        answer.error = "the server answered " + std::to_string(response.status);
        return answer;
    }
    std::string why;
    answer.values = RemoteConfigDocument::parse(response.body, why);
    if (!answer.values) {
        answer.error = "the document is refused whole: " + why;
    }
    answer.etag = std::move(response.etag);
    return answer;
}

void HttpRemoteConfigClient::finishFetch(Download answer) {
    // Needs the source stored by startFetch. The member is emptied before the task finishes, so a
    // fetch begun by a continuation starts anew instead of joining this one.
    TaskSource<> source = std::move(*fetchInFlight_);
    fetchInFlight_.reset();
    const WallClock::time_point now = this->now();
    if (answer.reachedService) {
        info_.throttledEndTime = now + interval_;
    }
    if (!answer.values && !(answer.notModified && fetched_)) {
        failFetch(source, FetchFailureReason::Error,
                  answer.error.empty() ? "no document" : answer.error);
        return;
    }
    // A new document is built even for a 304, because after activate() `active_` may point to the
    // same one as `fetched_`, and a background save may still be reading it.
    auto document = std::make_shared<FetchedDocument>();
    if (answer.values) {
        document->values = shareValues(std::move(*answer.values));
        if (active_) {
            shareEqualTexts(document->values, active_->values);
        }
        document->etag = std::move(answer.etag);
        log_.info(kPrefix + "fetched " + std::to_string(document->values.size()) + " values");
    } else {
        *document = *fetched_;
        log_.info(kPrefix + "the document has not changed since " + formatUtc(fetched_->fetchTime));
    }
    // A 304 also renews the time, so the unchanged values count as recent again.
    document->fetchTime = now;
    fetched_ = document;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = now;
    saveInBackground([this, document] { return cache_.saveFetched(*document); });
    saveInfo();
    source.complete();
}

// Leaves the documents alone and finishes the task on a later drain, since startFetch can call
// this before fetch() has returned the task to its caller.
void HttpRemoteConfigClient::failFetch(TaskSource<> source, FetchFailureReason reason,
                                       const std::string& why, engine::LogLevel level) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
    log_.write(level, kPrefix + "the fetch failed (" + why + "); the values in use stand");
    saveInfo();
    finishLater([source]() mutable { source.fault(); });
}

Task<bool> HttpRemoteConfigClient::activate() {
    TaskSource<bool> source;
    Task<bool> task = source.task();
    whenLoaded([this, source] {
        // Without an active document, any fetched one counts as a change. After a 304 for the
        // document already active, the copied values compare equal, so the answer is false and
        // nothing is written.
        const bool changed = fetched_ && (!active_ || fetched_->values != active_->values);
        if (changed) {
            active_ = fetched_;
            values_.activate(active_->values);
            log_.info(kPrefix + std::to_string(active_->values.size()) +
                      " fetched values are active");
            saveInBackground([this, document = active_] { return cache_.saveActive(*document); });
        }
        finishLater([source, changed]() mutable { source.complete(changed); });
    });
    return task;
}

void HttpRemoteConfigClient::saveInfo() {
    // Writes a copy taken now, as the main thread may change `info_` before the worker gets to it.
    saveInBackground([this, info = info_] { return cache_.saveLastFetch(info); });
}

void HttpRemoteConfigClient::saveInBackground(std::function<std::string()> write) {
    worker_.post([this, write = std::move(write)] {
        std::string problem = write();
        if (!problem.empty()) {
            mainThread_.post([this, problem] { log_.warning(kPrefix + problem); });
        }
    });
}

} // namespace platform
