#pragma once

#include "engine/Log.hpp"

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// Runs one component callback; an exception it throws is logged and goes no further, so one
// faulty component never takes the frame down with it.
template <class F>
void guarded(Log& log, std::string_view what, F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        log.error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        log.error(std::string(what) + " failed");
    }
}

} // namespace engine
