#pragma once

#include "engine/Log.hpp"
#include "platform/BackgroundWorker.hpp"
#include "platform/HttpFetcher.hpp"
#include "platform/MainThreadQueue.hpp"
#include "platform/RemoteConfigCache.hpp"
#include "platform/RemoteConfigClient.hpp"
#include "platform/RemoteConfigValues.hpp"
#include "platform/Settings.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Remote configuration served as a static JSON document over http(s) (docs/remote-config.md).
// Downloads and the cache files are handled on a worker thread; answers, state changes and log
// lines happen on the main thread, in poll().
class HttpRemoteConfigClient final : public RemoteConfigClient {
public:
    using Clock = std::function<WallClock::time_point()>;

    // `cacheFolder`: where fetched and activated values are kept between runs. `offline`: every
    // fetch fails without a request.
    HttpRemoteConfigClient(const Settings& settings, std::filesystem::path cacheFolder,
                           engine::Log& log, bool offline = false, Clock clock = WallClock::now);

    Task<DependencyStatus> checkAndFixDependencies() override;
    Task<> setDefaults(const Defaults& defaults) override;
    Task<> fetch(std::chrono::milliseconds cacheExpiration) override;
    Task<bool> activate() override;
    std::string getString(std::string_view key) const override { return values_.getString(key); }
    engine::SharedText getText(std::string_view key) const override { return values_.getText(key); }
    double getDouble(std::string_view key) const override { return values_.getDouble(key); }
    ConfigInfo info() const override { return info_; }
    void poll() override { mainThread_.drain(); }

private:
    struct Download {
        bool reachedService = false;
        bool notModified = false;
        std::optional<RemoteValues> values;
        std::string etag;
        std::string error;
    };

    WallClock::time_point now() const;
    void whenLoaded(std::function<void()> step);
    void takeCache(RemoteConfigCache::Contents contents);
    void startFetch(TaskSource<> source, std::chrono::milliseconds cacheExpiration);
    Download download(const HttpRequest& request) const;
    void finishFetch(Download download);
    // Being offline or having no address is how the game is set, not a fault: those say so as
    // info lines.
    void failFetch(TaskSource<> source, FetchFailureReason reason, const std::string& why,
                   engine::LogLevel level = engine::LogLevel::Warning);
    void finishLater(std::function<void()> finish) { mainThread_.post(std::move(finish)); }
    void saveInfo();
    // On the worker: runs a cache write and reports a failure on the main thread.
    void saveInBackground(std::function<std::string()> write);

    engine::Log& log_;
    const std::string url_;
    const std::chrono::milliseconds timeout_;
    const std::size_t maxBytes_;
    const WallClock::duration interval_;
    const bool offline_;
    const Clock clock_;
    const RemoteConfigCache cache_;
    const HttpFetcher fetcher_;

    RemoteConfigValues values_;
    DocumentPtr fetched_;
    DocumentPtr active_;
    ConfigInfo info_;
    bool loaded_ = false;
    std::vector<std::function<void()>> afterLoad_;
    std::vector<TaskSource<DependencyStatus>> dependencyChecks_;
    std::optional<TaskSource<>> fetchInFlight_;

    MainThreadQueue mainThread_;
    BackgroundWorker worker_; // last: joined before anything it uses goes away
};

} // namespace platform
