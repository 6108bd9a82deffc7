#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Routine };
    Kind kind = Kind::None;
    double seconds = 0;
    RoutineId routine = 0;
};

// A routine: a coroutine that a component starts and the engine resumes. Write it as a member
// function returning Routine and wait with `co_await seconds(s)`, `co_await nextFrame()`,
// `co_await endOfFrame()` or `co_await waitFor(otherRoutineId)`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resume after this many seconds of game time.
inline detail::WaitAwaiter seconds(double s) {
    return {{RoutineWait::Kind::Seconds, s, 0}};
}
// Resume in the next frame, after the updates.
inline detail::WaitAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, 0}};
}
// Resume at the end of this frame, after rendering.
inline detail::WaitAwaiter endOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, 0}};
}
// Resume once another routine has finished (or was stopped).
inline detail::WaitAwaiter waitFor(RoutineId routine) {
    return {{RoutineWait::Kind::Routine, 0, routine}};
}

} // namespace engine
