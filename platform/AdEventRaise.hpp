#pragma once

#include <utility>

namespace platform {

// Calls an ad's event handler through a copy, so that the handler may replace itself or release
// the ad that holds it while it runs. An empty handler is skipped.
template <class Handler, class... Args>
void raiseAdEvent(const Handler& handler, Args&&... args) {
    Handler copy = handler;
    if (copy) {
        copy(std::forward<Args>(args)...);
    }
}

} // namespace platform
