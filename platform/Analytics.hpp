#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::int64_t, double, bool, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// Named events with parameters, for the maker to learn how the game is played. Sending never
// waits and never fails in a way the player sees.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void logEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;

    // One event as a line of JSON (no line break): {"event": ..., "time": ..., "parameters": {...}}
    // with `time` in UTC, ISO 8601. Text that is not UTF-8 is kept with replacement characters.
    static std::string jsonLine(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters,
                                std::string_view time);
    // The current UTC time as "2026-12-23T01:43:27.123Z".
    static std::string now();
};

} // namespace platform
