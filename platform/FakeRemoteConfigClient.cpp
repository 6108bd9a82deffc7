/*
 * Answers configuration requests from a script: each call notes its name, queues a finisher and
 * returns a task that poll() later settles. Fetched values wait in fetched_ until an activation
 * moves them into values_, which the getters read.
 */
#include "platform/FakeRemoteConfigClient.hpp"

#include <utility>

namespace platform {

template <class T>
Task<T> FakeRemoteConfigClient::answerLater(const Answer& answer, std::function<T()> result) {
    TaskSource<T> source;
    // The outcome and poll count are copied now, so changing the script later leaves this request
    // alone. result() runs only on completion, so a faulted fetch leaves fetched_ as it was.
    pending_.push_back({answer.polls, [source, outcome = answer.outcome, result]() mutable {
                            switch (outcome) {
                            case TaskStatus::Faulted:
                                source.fault();
                                break;
                            case TaskStatus::Cancelled:
                                source.cancel();
                                break;
                            default:
                                source.complete(result());
                                break;
                            }
                        }});
    return source.task();
}

Task<DependencyStatus> FakeRemoteConfigClient::checkAndFixDependencies() {
    requests.emplace_back("checkAndFixDependencies");
    return answerLater<DependencyStatus>(dependencyCheck, [this] { return dependencyStatus; });
}

Task<> FakeRemoteConfigClient::setDefaults(const Defaults& defaults) {
    requests.emplace_back("setDefaults");
    registeredDefaults = defaults;
    values_.setDefaults(defaults);
    return answerLater<NoResult>(defaultsRequest, [] { return NoResult{}; });
}

Task<> FakeRemoteConfigClient::fetch(std::chrono::milliseconds expiration) {
    requests.emplace_back("fetch");
    cacheExpiration = expiration;
    return answerLater<NoResult>(fetchRequest, [this] {
        fetched_ = serviceValues;
        return NoResult{};
    });
}

Task<bool> FakeRemoteConfigClient::activate() {
    requests.emplace_back("activate");
    return answerLater<bool>(activateRequest, [this] {
        if (!fetched_) {
            return false;
        }
        // Taking the values empties fetched_, so a second activation without a new fetch answers
        // false.
        values_.activate(*std::exchange(fetched_, std::nullopt));
        return true;
    });
}

void FakeRemoteConfigClient::poll() {
    // Requests made inside finish() land in the emptied pending_, so this poll neither counts them
    // down nor disturbs the loop.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    std::vector<Pending> waiting;
    for (Pending& request : due) {
        // With polls = 3 the count goes 2, 1, 0 and the third poll finishes it; 0 finishes at the
        // first poll, just as 1 does.
        if (--request.pollsLeft <= 0) {
            request.finish(); // may make new requests, which join pending_
        } else {
            waiting.push_back(std::move(request));
        }
    }
    // Older requests go back ahead of the new ones.
    waiting.insert(waiting.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_ = std::move(waiting);
}

} // namespace platform
