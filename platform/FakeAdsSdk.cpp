/*
 * Plays an ads SDK without a network: requests and player actions change an ad's counters and
 * flags at the call, while the events they cause wait in a queue that all ads share with the SDK.
 * Loading, showing, closing and rewards all go through post(), which decides when the event runs
 * whether a destroyed ad may still report it. A full screen ad moves from loaded to on screen to
 * closed, and each step checks the flag that the step before has set.
 */
#include "platform/FakeAdsSdk.hpp"

#include "platform/AdEventRaise.hpp"

namespace platform {

// The SDK keeps every ad it made, so an ad is alive whenever poll() runs its events.
template <class Interface>
template <class Event>
void FakeAdsSdk::FakeAd<Interface>::post(Event event, bool fromScreen) {
    // Ads hold the shared state weakly, so an ad that outlives the SDK posts nothing.
    std::shared_ptr<Shared> shared = shared_.lock();
    if (!shared) {
        return;
    }
    shared->queue.post([this, event = std::move(event), fromScreen] {
        // Checked when the event runs, not when it is posted: a load followed by destroy() before
        // the next poll stays silent.
        if (!history_.destroyed || fromScreen) {
            event();
        }
    });
}

template <class Interface>
void FakeAdsSdk::FakeAd<Interface>::load(const AdRequest&) {
    if (history_.destroyed) {
        return;
    }
    ++history_.loads;
    post([this] {
        std::shared_ptr<Shared> shared = shared_.lock();
        // The failure is read at the poll, so failLoadsWith() also decides loads that are already
        // waiting.
        if (shared && shared->loadFailure) {
            raiseAdEvent(this->onFailedToLoad, AdError{*shared->loadFailure});
            return;
        }
        loaded_ = true;
        raiseAdEvent(this->onLoaded);
    });
}

template class FakeAdsSdk::FakeAd<BannerView>;
template class FakeAdsSdk::FakeAd<InterstitialAd>;
template class FakeAdsSdk::FakeAd<RewardedAd>;

void FakeAdsSdk::Banner::show() {
    ++history_.shows;
    hidden_ = false;
}

void FakeAdsSdk::Banner::hide() {
    ++history_.hides;
    hidden_ = true;
}

void FakeAdsSdk::Banner::tap() {
    if (!showing()) {
        return;
    }
    post([this] { raiseAdEvent(onOpening); });
    post([this] { raiseAdEvent(onClosed); });
}

template <class Interface>
void FakeAdsSdk::FakeFullScreen<Interface>::show() {
    ++this->history_.shows;
    if (!isLoaded()) {
        this->post([this] { raiseAdEvent(this->onFailedToShow, AdError{"The ad is not loaded"}); });
        return;
    }
    // One load pays for one show; a second show() without a new load ends in onFailedToShow.
    this->loaded_ = false;
    onScreen_ = true;
    this->post([this] { raiseAdEvent(this->onOpening); }, true);
}

template <class Interface>
void FakeAdsSdk::FakeFullScreen<Interface>::close() {
    if (!onScreen_) {
        return;
    }
    // Cleared at once, so a second close() before the poll posts no second onClosed.
    onScreen_ = false;
    this->post([this] { raiseAdEvent(this->onClosed); }, true);
}

template <class Interface>
void FakeAdsSdk::FakeFullScreen<Interface>::failToShow(const std::string& message) {
    onScreen_ = false;
    this->post([this, message] { raiseAdEvent(this->onFailedToShow, AdError{message}); }, true);
}

template class FakeAdsSdk::FakeFullScreen<InterstitialAd>;
template class FakeAdsSdk::FakeFullScreen<RewardedAd>;

void FakeAdsSdk::Rewarded::earnReward(AdReward reward) {
    if (!onScreen_) {
        return;
    }
    post([this, reward] { raiseAdEvent(onUserEarnedReward, reward); }, true);
}

void FakeAdsSdk::Rewarded::watchToEnd(AdReward reward) {
    // The reward must come first, because earnReward() does nothing once close() has cleared
    // onScreen_.
    earnReward(std::move(reward));
    close();
}

void FakeAdsSdk::initialize(std::function<void()> onComplete) {
    ++initializeCalls_;
    shared_->queue.post([this, onComplete = std::move(onComplete)] {
        // Set at the poll, whereas initializeCalls_ counts at the call.
        initialised_ = true;
        raiseAdEvent(onComplete);
    });
}

std::shared_ptr<BannerView> FakeAdsSdk::createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) {
    lastBannerSize_ = size;
    lastBannerPosition_ = position;
    return banners_.emplace_back(std::make_shared<Banner>(shared_, unitId));
}

std::shared_ptr<InterstitialAd> FakeAdsSdk::createInterstitial(const std::string& unitId) {
    return interstitials_.emplace_back(std::make_shared<Interstitial>(shared_, unitId));
}

std::shared_ptr<RewardedAd> FakeAdsSdk::createRewarded(const std::string& unitId) {
    return rewarded_.emplace_back(std::make_shared<Rewarded>(shared_, unitId));
}

} // namespace platform
