#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// Targeting of one load; the game asks for nothing in particular.
struct AdRequest {};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdPosition { Top, Bottom };

// Standard: the classic 320 x 50 banner. AdaptiveFullWidth: the whole screen width, a little
// taller.
enum class AdSize { Standard, AdaptiveFullWidth };

// What every ad has: its unit and the events of its load and of its time on screen. Events are
// raised on the main thread, from AdsSdk::poll. Set a handler before loading; an empty one is
// skipped. A handler may replace or release the ad that raised it.
class Ad {
public:
    virtual ~Ad() = default;

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    // The ad took the screen (full-screen ads) or the player opened it (banner).
    std::function<void()> onOpening;
    std::function<void()> onClosed;

    virtual const std::string& unitId() const = 0;
    virtual void load(const AdRequest& request) = 0;
    // Lets go of the ad: a pending load is dropped and nothing more is raised, except that a
    // full-screen ad already on screen stays until it is closed and still reports its closing.
    virtual void destroy() = 0;
};

// A strip that stays on screen while the game goes on under and beside it. It shows once loaded,
// unless hidden.
class BannerView : public Ad {
public:
    // An impression was counted.
    std::function<void()> onPaidImpression;

    virtual void show() = 0;
    virtual void hide() = 0;
};

// An ad that takes the whole screen, and all input, until the player closes it.
class FullScreenAd : public Ad {
public:
    std::function<void(const AdError&)> onFailedToShow;

    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class InterstitialAd : public FullScreenAd {};

// Earns a reward when watched to the end. On closing, the reward (when earned) is raised before
// the closed event, in the same poll.
class RewardedAd : public FullScreenAd {
public:
    std::function<void(const AdReward&)> onUserEarnedReward;
};

// The advertising network. Everything runs on the main thread; poll() once per frame delivers
// the events that happened since the last poll.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
    virtual void poll() = 0;
};

} // namespace platform
