/*
 * Turns an event into one line of JSON and supplies the UTC time stamp for it; both functions are
 * static and keep no state.
 */
#include "platform/Analytics.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace platform {

std::string Analytics::jsonLine(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters,
                                std::string_view time) {
    // Ordered JSON keeps keys as inserted. A parameter name given twice keeps its first place but
    // takes the later value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    line["time"] = std::string(time);
    line["parameters"] = std::move(values);
    // Indent -1 keeps everything on one line, and the replace handler stops dump from throwing on
    // invalid UTF-8.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Analytics::now() {
    using namespace std::chrono;
    const auto stamp = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(stamp);
    // The remainder is the part whole seconds lose: 5123 ms gives second 5 and 123.
    const auto millis = duration_cast<milliseconds>(stamp.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

} // namespace platform
