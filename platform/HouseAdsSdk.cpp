/*
 * Hands out banners and full-screen ads that share one context, and delivers their queued events
 * in poll(). Without regular polls no load is answered and no completion callback runs. The ads
 * get only a weak hold on the context, and the banner list only a weak hold on the banners, so
 * neither keeps the other alive.
 */
#include "platform/HouseAdsSdk.hpp"

#include "engine/Engine.hpp"
#include "platform/AdEventRaise.hpp"
#include "platform/HouseAdsContext.hpp"
#include "platform/HouseBanner.hpp"
#include "platform/HouseFullScreenAd.hpp"

namespace platform {

HouseAdsSdk::HouseAdsSdk(engine::Engine& engine, HouseAdsConfig config)
    : context_(std::make_shared<HouseAdsContext>(engine, std::move(config))) {}

HouseAdsSdk::~HouseAdsSdk() = default;

void HouseAdsSdk::initialize(std::function<void()> onComplete) {
    context_->events.post([done = std::move(onComplete)] { raiseAdEvent(done); });
}

std::shared_ptr<BannerView> HouseAdsSdk::createBanner(const std::string& unitId, AdSize size,
                                                      AdPosition position) {
    auto banner = std::make_shared<HouseBanner>(context_, unitId, size, position);
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> HouseAdsSdk::createInterstitial(const std::string& unitId) {
    return std::make_shared<HouseInterstitial>(context_, unitId);
}

std::shared_ptr<RewardedAd> HouseAdsSdk::createRewarded(const std::string& unitId) {
    return std::make_shared<HouseRewarded>(context_, unitId);
}

void HouseAdsSdk::poll() {
    // Drained first, so a game that has just arrived is in its banner before the recheck looks at
    // it.
    context_->events.drain();
    recheckBanners();
}

void HouseAdsSdk::recheckBanners() {
    const double now = context_->engine.time().unscaledTime;
    if (now < nextRecheck_) {
        return;
    }
    // Counted from now, not from the missed time: after a 10 s stall there is one recheck, not
    // ten.
    nextRecheck_ = now + kRecheckSeconds;
    std::erase_if(banners_,
                  [](const std::weak_ptr<HouseBanner>& banner) { return banner.expired(); });
    for (const std::weak_ptr<HouseBanner>& weak : banners_) {
        if (auto banner = weak.lock()) {
            banner->recheck();
        }
    }
}

const FullScreenAd* HouseAdsSdk::onScreen() const {
    return context_->onScreen.get();
}

} // namespace platform
