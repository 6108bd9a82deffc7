/*
 * Chooses the game a house ad promotes, by turn, from a list asked for afresh on each call. The
 * turn is shared, so ads that load one after another get successive games. An ad that has held its
 * game for a while can ask offered() whether the list still has it.
 */
#include "platform/HouseAdsContext.hpp"

#include "engine/Engine.hpp"
#include "platform/Reachability.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace platform {

namespace {

// A game with neither icon nor icon address needs no network either: iconOf() picks one for it.
bool needsNetwork(const PromotedGame& game) {
    return game.icon.empty() && !game.iconUrl.empty();
}

bool complete(const PromotedGame& game) {
    return !game.name.empty() && !game.storeUrl.empty();
}

} // namespace

std::variant<PromotedGame, AdError> HouseAdsContext::nextGame(const std::string& unitId) {
    if (unitId.empty()) {
        return AdError{"No ad unit identifier"};
    }
    std::vector<PromotedGame> games = config.games ? config.games() : std::vector<PromotedGame>{};
    const Reachability* reachability = engine.services().get<Reachability>();
    // Without a Reachability service the answer is offline.
    const bool online = reachability && reachability->reachable();
    bool waitingForNetwork = false;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // The list can shrink between calls, hence the modulo: turn_ 4 with 3 games starts at
        // index 1.
        const PromotedGame& game = games[(turn_ + i) % games.size()];
        if (!complete(game)) {
            continue;
        }
        if (needsNetwork(game) && !online) {
            waitingForNetwork = true;
            continue;
        }
        // Moves past the skipped games too: from turn_ 1 with i 1 of 3 games, index 2 is taken and
        // the next turn is 0.
        turn_ = (turn_ + i + 1) % games.size();
        return game;
    }
    if (waitingForNetwork) {
        return AdError{"Network unreachable: the games to promote need their icons"};
    }
    return AdError{"No fill: no game to promote"};
}

bool HouseAdsContext::offered(const PromotedGame& game) const {
    const std::vector<PromotedGame> games =
        config.games ? config.games() : std::vector<PromotedGame>{};
    // Icons are not compared, so a game whose icon changed still counts as offered.
    return std::any_of(games.begin(), games.end(), [&game](const PromotedGame& listed) {
        return listed.name == game.name && listed.storeUrl == game.storeUrl;
    });
}

void HouseAdsContext::openStore(const std::string& url) {
    if (config.openStore) {
        config.openStore(url);
    } else {
        engine.log().info("house ads: store page " + url);
    }
}

std::string iconOf(const PromotedGame& game) {
    if (!game.icon.empty()) {
        return game.icon;
    }
    static constexpr std::array<std::string_view, 8> kIcons = {"🎮", "🕹️", "🎲", "🧩",
                                                               "🏆", "🎯",       "🃏", "🚀"};
    return std::string(kIcons[std::hash<std::string>{}(game.name) % kIcons.size()]);
}

} // namespace platform
