#pragma once

#include "platform/AdsSdk.hpp"
#include "platform/HouseAdsConfig.hpp"
#include "platform/MainThreadQueue.hpp"

#include <cstddef>
#include <memory>
#include <variant>

namespace engine {
class Engine;
}

namespace platform {

// What the house ads share: the engine they draw in, their settings, the events waiting for the
// next poll, the turn of the games, and the one full-screen ad on screen.
class HouseAdsContext {
public:
    HouseAdsContext(engine::Engine& owner, HouseAdsConfig settings)
        : engine(owner), config(std::move(settings)) {}

    // The next game to promote in turn, or why there is none.
    std::variant<PromotedGame, AdError> nextGame(const std::string& unitId);
    // Whether the games to promote still hold `game`: a loaded ad's game may have left the list
    // since (a new remote list, family mode switched on).
    bool offered(const PromotedGame& game) const;
    bool isTestUnit(const std::string& unitId) const { return config.testUnitIds.contains(unitId); }
    void openStore(const std::string& url);

    engine::Engine& engine;
    HouseAdsConfig config;
    MainThreadQueue events;
    // Kept alive here while on screen, whoever else lets go of it.
    std::shared_ptr<FullScreenAd> onScreen;

private:
    std::size_t turn_ = 0;
};

// The icon to draw for a game: its own, or one picked from its name.
std::string iconOf(const PromotedGame& game);

} // namespace platform
