/*
 * Gathers the catalogue, the test unit ids and the callbacks into one configuration, builds the
 * house network from it and registers that as the engine's ads service.
 */
#include "services/HouseAds.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "platform/Settings.hpp"
#include "services/HouseAdTexts.hpp"
#include "services/HouseAdsCatalogue.hpp"

namespace services {

platform::HouseAdsSdk& installHouseAds(engine::Engine& engine, const platform::Settings& settings,
                                       std::function<void(const std::string& url)> openStore,
                                       std::function<bool()> hideAdult) {
    platform::HouseAdsConfig config;
    config.games = HouseAdsCatalogue(engine, std::move(hideAdult));
    for (const auto& [role, unit] : settings.testAdUnits) {
        config.testUnitIds.insert(unit);
    }
    config.openStore = std::move(openStore);
    // The ads speak the party game's chosen language, read when each ad is shown.
    config.translate = [&engine](std::string_view english) {
        // The engine is captured by reference, so it must outlive the SDK. Index 0, Spanish,
        // serves until a language is stored.
        return houseAdText(engine.prefs().getInt("IDIOMA", 0), english);
    };
    auto sdk = std::make_shared<platform::HouseAdsSdk>(engine, std::move(config));
    engine.services().set<platform::AdsSdk>(sdk);
    return *sdk;
}

} // namespace services
