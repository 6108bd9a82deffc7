#pragma once

#include "platform/AdsSdk.hpp"
#include "platform/HouseAdsConfig.hpp"

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

class HouseAdsContext;
class HouseBanner;

// The house network: its ads promote the maker's other games, drawn by the engine over the game.
// Loads answer at the next poll; they fail when no game can be promoted (none listed, or only
// ones whose icons need a network that is not there, as the engine's Reachability says). A
// full-screen ad takes every tap and the back key until it is closed.
class HouseAdsSdk : public AdsSdk {
public:
    HouseAdsSdk(engine::Engine& engine, HouseAdsConfig config);
    ~HouseAdsSdk() override;

    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
    void poll() override;

    // The full-screen ad on screen, if any.
    const FullScreenAd* onScreen() const;

    // How often the banners check that their game is still offered, in seconds.
    static constexpr double kRecheckSeconds = 1;

private:
    void recheckBanners();

    std::shared_ptr<HouseAdsContext> context_;
    std::vector<std::weak_ptr<HouseBanner>> banners_;
    double nextRecheck_ = 0;
};

} // namespace platform
