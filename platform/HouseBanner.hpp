#pragma once

#include "engine/GameObject.hpp"
#include "platform/AdsSdk.hpp"
#include "platform/PromotedGame.hpp"

#include <memory>
#include <optional>

namespace platform {

class HouseAdsContext;

// A banner of the house network: a strip promoting one game, drawn over the game's canvas.
class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    HouseBanner(std::weak_ptr<HouseAdsContext> context, std::string unitId, AdSize size,
                AdPosition position);
    ~HouseBanner() override;

    const std::string& unitId() const override { return unitId_; }
    void load(const AdRequest& request) override;
    void destroy() override;
    void show() override;
    void hide() override;

    // Takes the banner's game off when the games to promote no longer hold it, and loads the
    // next one; the house network calls it now and then.
    void recheck();

    // The strip on screen, if any.
    engine::GameObject* strip() const { return strip_.get(); }

private:
    void loaded(PromotedGame game);
    void display();
    void removeStrip();
    void tapped();
    template <class Event>
    void post(Event event);

    std::weak_ptr<HouseAdsContext> context_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::optional<PromotedGame> game_;
    engine::Ref<engine::GameObject> strip_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

} // namespace platform
