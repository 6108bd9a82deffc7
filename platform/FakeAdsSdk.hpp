#pragma once

#include "platform/AdsSdk.hpp"
#include "platform/MainThreadQueue.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The ads SDK for tests: it keeps every ad it made, answers loads at the next poll, and the test
// plays the player's part (closing, watching to the end). Like the real one, events wait for
// poll(); a released ad drops its pending load, but one on screen still reports its closing.
class FakeAdsSdk : public AdsSdk {
public:
    // What one ad went through, for the test to read.
    struct History {
        int loads = 0;
        int shows = 0;
        int hides = 0;
        bool destroyed = false;
    };

    // What the SDK and its ads share; the ads may outlive the SDK.
    struct Shared {
        MainThreadQueue queue;
        std::optional<std::string> loadFailure;
    };

    template <class Interface>
    class FakeAd : public Interface {
    public:
        FakeAd(std::weak_ptr<Shared> shared, std::string unitId)
            : shared_(std::move(shared)), unitId_(std::move(unitId)) {}

        const std::string& unitId() const override { return unitId_; }
        void load(const AdRequest& request) override;
        void destroy() override { history_.destroyed = true; }
        const History& history() const { return history_; }

    protected:
        // Runs `event` at the next poll unless the ad has been released by then; `fromScreen`
        // events (the closing of a shown ad) come even so.
        template <class Event>
        void post(Event event, bool fromScreen = false);

        std::weak_ptr<Shared> shared_;
        std::string unitId_;
        History history_;
        bool loaded_ = false;
    };

    class Banner : public FakeAd<BannerView> {
    public:
        using FakeAd::FakeAd;
        void show() override;
        void hide() override;
        // Loaded and not hidden.
        bool showing() const { return loaded_ && !hidden_ && !history_.destroyed; }
        // The player taps the banner.
        void tap();

    private:
        bool hidden_ = false;
    };

    template <class Interface>
    class FakeFullScreen : public FakeAd<Interface> {
    public:
        using FakeAd<Interface>::FakeAd;
        bool isLoaded() const override { return this->loaded_ && !this->history_.destroyed; }
        void show() override;
        bool onScreen() const { return onScreen_; }
        // The player closes the ad.
        void close();
        void failToShow(const std::string& message);

    protected:
        bool onScreen_ = false;
    };

    using Interstitial = FakeFullScreen<InterstitialAd>;

    class Rewarded : public FakeFullScreen<RewardedAd> {
    public:
        using FakeFullScreen::FakeFullScreen;
        // The video ran to the end and the player closed it: reward, then closed.
        void watchToEnd(AdReward reward = {"coins", 1});
        // Only the reward, as a phone reports it before the player closes the end card.
        void earnReward(AdReward reward = {"coins", 1});
    };

    // From now on every load fails with this message; nothing: loads succeed again.
    void failLoadsWith(std::optional<std::string> message) {
        shared_->loadFailure = std::move(message);
    }

    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
    void poll() override { shared_->queue.drain(); }

    bool initialised() const { return initialised_; }
    int initializeCalls() const { return initializeCalls_; }
    const std::vector<std::shared_ptr<Banner>>& banners() const { return banners_; }
    const std::vector<std::shared_ptr<Interstitial>>& interstitials() const {
        return interstitials_;
    }
    const std::vector<std::shared_ptr<Rewarded>>& rewardedAds() const { return rewarded_; }
    AdSize lastBannerSize() const { return lastBannerSize_; }
    AdPosition lastBannerPosition() const { return lastBannerPosition_; }

private:
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    bool initialised_ = false;
    int initializeCalls_ = 0;
    std::vector<std::shared_ptr<Banner>> banners_;
    std::vector<std::shared_ptr<Interstitial>> interstitials_;
    std::vector<std::shared_ptr<Rewarded>> rewarded_;
    AdSize lastBannerSize_ = AdSize::Standard;
    AdPosition lastBannerPosition_ = AdPosition::Bottom;
};

} // namespace platform
