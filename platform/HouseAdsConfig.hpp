#pragma once

#include "platform/PromotedGame.hpp"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How the house ads behave and where their games come from.
struct HouseAdsConfig {
    // The games to promote, asked at every load; called on the main thread, so it must not wait
    // on the disk or the network.
    std::function<std::vector<PromotedGame>()> games;
    // Units whose ads carry a "Test ad" mark.
    std::set<std::string> testUnitIds;
    // Seconds before an interstitial can be closed.
    double interstitialCloseAfterSeconds = 3;
    // Length of a rewarded video: closing it earlier earns nothing.
    double rewardedSeconds = 5;
    // The network's own words ("Ad", "Play now", "Reward in {n} s", ...) in the player's
    // language, given the English text; empty: English.
    std::function<std::string(std::string_view english)> translate;
    // Opens a promoted game's store page; empty: the address is only logged.
    std::function<void(const std::string& url)> openStore;
};

} // namespace platform
