#pragma once

#include "platform/RemoteConfigClient.hpp"
#include "platform/RemoteConfigValues.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A remote configuration client with scripted answers, for tests. Each request finishes after a
// set number of poll() calls, with a set outcome.
class FakeRemoteConfigClient final : public RemoteConfigClient {
public:
    struct Answer {
        TaskStatus outcome = TaskStatus::Completed;
        int polls = 1;
    };

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    Answer dependencyCheck;
    Answer defaultsRequest;
    Answer fetchRequest;
    Answer activateRequest;
    // What the service delivers: a completed fetch takes it, a completed activation makes it
    // active.
    RemoteValues serviceValues;
    // What info() answers.
    ConfigInfo lastFetch;

    // The requests in the order made: "checkAndFixDependencies", "setDefaults", "fetch",
    // "activate".
    std::vector<std::string> requests;
    Defaults registeredDefaults;
    std::optional<std::chrono::milliseconds> cacheExpiration;

    Task<DependencyStatus> checkAndFixDependencies() override;
    Task<> setDefaults(const Defaults& defaults) override;
    Task<> fetch(std::chrono::milliseconds cacheExpiration) override;
    Task<bool> activate() override;
    std::string getString(std::string_view key) const override { return values_.getString(key); }
    engine::SharedText getText(std::string_view key) const override { return values_.getText(key); }
    double getDouble(std::string_view key) const override { return values_.getDouble(key); }
    ConfigInfo info() const override { return lastFetch; }
    void poll() override;

    std::size_t unfinishedRequests() const { return pending_.size(); }

private:
    struct Pending {
        int pollsLeft;
        std::function<void()> finish;
    };
    template <class T>
    Task<T> answerLater(const Answer& answer, std::function<T()> result);

    std::vector<Pending> pending_;
    RemoteConfigValues values_;
    std::optional<RemoteValues> fetched_;
};

} // namespace platform
