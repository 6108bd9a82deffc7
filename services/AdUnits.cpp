/*
 * Picks the test or production map of the settings and looks the role up in it; an unknown role
 * gives an empty string and no log line.
 */
#include "services/AdUnits.hpp"

#include "engine/Engine.hpp"
#include "platform/Settings.hpp"

namespace services {

std::string adUnit(engine::Engine& engine, const std::string& role, AdUnitKind kind) {
    const auto* settings = engine.services().get<platform::Settings>();
    const platform::Settings defaults;
    const platform::Settings& chosen = settings ? *settings : defaults;
    const auto& units = kind == AdUnitKind::Test ? chosen.testAdUnits : chosen.adUnits;
    auto found = units.find(role);
    return found == units.end() ? std::string() : found->second;
}

} // namespace services
