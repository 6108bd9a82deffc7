#pragma once

#include "engine/GameObject.hpp"
#include "platform/AdsSdk.hpp"
#include "platform/PromotedGame.hpp"

#include <memory>
#include <optional>

namespace platform {

class HouseAdsContext;

// An interstitial or rewarded video of the house network: a full-screen card for one game. The
// interstitial can be closed after a few seconds; the rewarded video can be closed at any time
// but earns its reward only when its countdown ran out.
template <class Interface>
class HouseFullScreenAd : public Interface,
                          public std::enable_shared_from_this<HouseFullScreenAd<Interface>> {
public:
    static constexpr bool kRewarded = std::is_base_of_v<RewardedAd, Interface>;

    HouseFullScreenAd(std::weak_ptr<HouseAdsContext> context, std::string unitId)
        : context_(std::move(context)), unitId_(std::move(unitId)) {}
    ~HouseFullScreenAd() override;

    const std::string& unitId() const override { return unitId_; }
    void load(const AdRequest& request) override;
    void destroy() override;
    bool isLoaded() const override { return game_.has_value() && !destroyed_; }
    void show() override;

    // The card on screen, if any.
    engine::GameObject* overlay() const { return overlay_.get(); }

private:
    void closed(bool watchedToEnd);
    void removeOverlay();
    // `fromScreen`: the opening and closing of a shown ad, which come even once it is let go of.
    template <class Event>
    void post(Event event, bool fromScreen = false);

    std::weak_ptr<HouseAdsContext> context_;
    std::string unitId_;
    std::optional<PromotedGame> game_;
    engine::Ref<engine::GameObject> overlay_;
    bool destroyed_ = false;
};

using HouseInterstitial = HouseFullScreenAd<InterstitialAd>;
using HouseRewarded = HouseFullScreenAd<RewardedAd>;

} // namespace platform
