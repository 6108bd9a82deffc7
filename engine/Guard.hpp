#pragma once

#include "engine/Log.hpp"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Runs one component callback; an exception it throws is logged and goes no further, so one
// faulty component never takes the frame down with it. The log line names `what` followed by
// `detail`, put together only when something failed: this runs for every component every frame.
template <class F>
void guarded(Log& log, std::string_view what, std::string_view detail, F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        log.error(std::string(what) + std::string(detail) + " failed: " + e.what());
    } catch (...) {
        log.error(std::string(what) + std::string(detail) + " failed");
    }
}

template <class F>
void guarded(Log& log, std::string_view what, F&& callback) {
    guarded(log, what, {}, std::forward<F>(callback));
}

} // namespace engine
