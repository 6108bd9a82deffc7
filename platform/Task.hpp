#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

// The answer of a request that only says it has finished.
struct NoResult {};

template <class T>
class TaskSource;

// The caller's view of a service's asynchronous request. It changes only on the main thread (a
// service finishes its requests in its poll()), so it needs no locks, and continuations run there.
template <class T = NoResult>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    TaskStatus status() const { return state_->status; }
    bool finished() const { return status() != TaskStatus::Running; }
    bool isCompleted() const { return status() == TaskStatus::Completed; }
    bool isFaulted() const { return status() == TaskStatus::Faulted; }
    bool isCancelled() const { return status() == TaskStatus::Cancelled; }
    // The answer of a completed request; a value-initialised T otherwise.
    const T& result() const { return state_->result; }

    // Runs once the request has finished; at once when it already has.
    void then(Continuation continuation) const {
        if (finished()) {
            continuation(*this);
        } else {
            state_->continuations.push_back(std::move(continuation));
        }
    }

private:
    friend class TaskSource<T>;
    struct State {
        TaskStatus status = TaskStatus::Running;
        T result{};
        std::vector<Continuation> continuations;
    };
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// The service's side of a request: finishes it once; later calls are ignored.
template <class T = NoResult>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<typename Task<T>::State>()) {}

    Task<T> task() const { return Task<T>(state_); }

    void complete(T result = {}) {
        if (state_->status == TaskStatus::Running) {
            state_->result = std::move(result);
            finish(TaskStatus::Completed);
        }
    }
    void fault() { finish(TaskStatus::Faulted); }
    void cancel() { finish(TaskStatus::Cancelled); }

private:
    void finish(TaskStatus status) {
        if (state_->status != TaskStatus::Running) {
            return;
        }
        state_->status = status;
        // Moved out first: a continuation may add another, which then runs at once.
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        Task<T> task(state_);
        for (auto& continuation : continuations) {
            continuation(task);
        }
    }

    std::shared_ptr<typename Task<T>::State> state_;
};

} // namespace platform
