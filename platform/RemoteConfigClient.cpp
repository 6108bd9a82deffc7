/*
 * Turns the client's dependency status and its wall-clock times into text; each function depends
 * on its argument alone.
 */
#include "platform/RemoteConfigClient.hpp"

#include <ctime>

namespace platform {

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a 9 cast to the type.
    return "UnavailableOther";
}

std::string formatUtc(WallClock::time_point when) {
    std::time_t seconds = WallClock::to_time_t(when);
    std::tm parts{};
    // gmtime_r fills the caller's own struct, where gmtime would share one static buffer between
    // threads.
    gmtime_r(&seconds, &parts);
    // The usual text takes 23 characters and a terminator, so 32 leaves room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

} // namespace platform
