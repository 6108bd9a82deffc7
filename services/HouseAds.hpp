#pragma once

#include "platform/HouseAdsSdk.hpp"

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace platform {
struct Settings;
}

namespace services {

// Makes the house network the engine's AdsSdk service: it promotes the games of the
// HouseAdsCatalogue, marks the settings' test units as test ads, and hands the store address of
// a tapped ad to `openStore`; while `hideAdult` says so (family mode) no game rated for adults is
// promoted. The app loop calls its poll() once per frame, before the frame.
platform::HouseAdsSdk& installHouseAds(engine::Engine& engine, const platform::Settings& settings,
                                       std::function<void(const std::string& url)> openStore = {},
                                       std::function<bool()> hideAdult = {});

} // namespace services
