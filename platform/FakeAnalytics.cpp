/*
 * Appends each logged event to a list, copying the name out of its view.
 */
#include "platform/FakeAnalytics.hpp"

namespace platform {

void FakeAnalytics::logEvent(std::string_view name,
                             const std::vector<AnalyticsParameter>& parameters) {
    events_.push_back({std::string(name), parameters});
}

} // namespace platform
