#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace services {

enum class AdUnitKind { Production, Test };

// The settings' ad unit for a role ("banner", "interstitial", "rewarded"); empty when the
// settings name none. Without a Settings service, the built-in settings.
std::string adUnit(engine::Engine& engine, const std::string& role, AdUnitKind kind);

} // namespace services
