#pragma once

#include "engine/SharedText.hpp"
#include "platform/Task.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The answer of the dependency check; 0 means the client can work.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
std::string_view dependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

using WallClock = std::chrono::system_clock;

// What the client knows of its last fetch, this run or an earlier one.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // The last fetch that succeeded.
    WallClock::time_point fetchTime{};
    // Fetches before this moment are refused as throttled.
    WallClock::time_point throttledEndTime{};
};

// "2026-12-22 10:15:00 UTC".
std::string formatUtc(WallClock::time_point when);

// A shared text stays shared: a long default is not copied.
using DefaultValue = std::variant<std::string, std::int64_t, double, bool, engine::SharedText>;
// In the order the caller registers them; a later entry of the same key wins.
using Defaults = std::vector<std::pair<std::string, DefaultValue>>;

// Values the app can change without an update. Requests are asynchronous: they finish (completed,
// faulted or cancelled) in a later poll(), on the main thread, which is also where continuations
// run. Reads give the activated value of a key, else its default, else "" (0 as a number).
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual Task<DependencyStatus> checkAndFixDependencies() = 0;
    // Replaces the defaults.
    virtual Task<> setDefaults(const Defaults& defaults) = 0;
    // Asks the service, unless the values fetched last are younger than `cacheExpiration`. Fetched
    // values wait for activate().
    virtual Task<> fetch(std::chrono::milliseconds cacheExpiration) = 0;
    // Makes the fetched values the active ones; answers whether anything changed.
    virtual Task<bool> activate() = 0;

    virtual std::string getString(std::string_view key) const = 0;
    // getString's text, sharing the client's buffer where it has one (a shared default).
    virtual engine::SharedText getText(std::string_view key) const {
        return engine::SharedText(getString(key));
    }
    virtual double getDouble(std::string_view key) const = 0;
    virtual ConfigInfo info() const = 0;

    // Finishes what the client's work elsewhere has answered. Call once per frame.
    virtual void poll() = 0;
};

} // namespace platform
