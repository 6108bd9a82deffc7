#pragma once

#include "platform/Analytics.hpp"

#include <string>
#include <vector>

namespace platform {

// Keeps the events for a test to read.
class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void logEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};

} // namespace platform
