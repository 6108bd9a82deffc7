/*
 * Records the addresses that pass acceptable; a refused one is logged as a warning, answered with
 * false and not recorded.
 */
#include "platform/RecordingUrlOpener.hpp"

#include "engine/Log.hpp"

namespace platform {

bool RecordingUrlOpener::open(const std::string& url) {
    if (!acceptable(url)) {
        log_.warning("open address refused: " + url);
        return false;
    }
    opened.push_back(url);
    return true;
}

} // namespace platform
