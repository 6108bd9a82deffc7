/*
 * Runs interstitials and rewarded videos with the same code, where kRewarded sets the timing and
 * the reward. load() queues a game, show() uses it up, builds the card and puts the ad in
 * context->onScreen. The overlay's onClose leads to closed(), which removes the card, queues the
 * last events and frees that slot. Each further show() needs a new load().
 */
#include "platform/HouseFullScreenAd.hpp"

#include "engine/Engine.hpp"
#include "platform/AdEventRaise.hpp"
#include "platform/HouseAdCards.hpp"
#include "platform/HouseAdOverlay.hpp"
#include "platform/HouseAdsContext.hpp"

namespace platform {

template <class Interface>
HouseFullScreenAd<Interface>::~HouseFullScreenAd() {
    // A card can still be up here when the context goes first and takes the reference in onScreen
    // with it.
    removeOverlay();
}

template <class Interface>
template <class Event>
void HouseFullScreenAd<Interface>::post(Event event, bool fromScreen) {
    auto context = context_.lock();
    if (!context) {
        return;
    }
    // A shown ad is held until its events are out; a loading one is not.
    if (fromScreen) {
        // This path does not look at destroyed_, so an ad destroyed while on screen still reports
        // its closing.
        context->events.post(
            [self = this->shared_from_this(), event = std::move(event)] { event(*self); });
        return;
    }
    context->events.post([weak = this->weak_from_this(), event = std::move(event)] {
        auto self = weak.lock();
        if (self && !self->destroyed_) {
            event(*self);
        }
    });
}

template <class Interface>
void HouseFullScreenAd<Interface>::load(const AdRequest&) {
    auto context = context_.lock();
    if (!context || destroyed_) {
        return;
    }
    auto answer = context->nextGame(unitId_);
    if (auto* error = std::get_if<AdError>(&answer)) {
        post([error = *error](HouseFullScreenAd& self) {
            raiseAdEvent(self.onFailedToLoad, error);
        });
        return;
    }
    // The game is stored at delivery, so isLoaded() turns true together with onLoaded. A failed
    // load leaves a game loaded earlier in place.
    post([game = std::get<PromotedGame>(answer)](HouseFullScreenAd& self) {
        self.game_ = game;
        raiseAdEvent(self.onLoaded);
    });
}

template <class Interface>
void HouseFullScreenAd<Interface>::show() {
    auto context = context_.lock();
    if (!context) {
        return;
    }
    auto refuse = [this](std::string message) {
        // Goes the way of loading events: after destroy(), show() finds the ad not loaded and this
        // message is dropped at delivery.
        post([message = std::move(message)](HouseFullScreenAd& self) {
            raiseAdEvent(self.onFailedToShow, AdError{message});
        });
    };
    if (!isLoaded()) {
        refuse("The ad is not loaded");
        return;
    }
    // Tested before the game is taken out, so an ad refused here stays loaded and can be shown
    // later.
    if (context->onScreen) {
        refuse("Another ad is on screen");
        return;
    }
    // From here on the ad counts as not loaded, even if no replacement is found below.
    PromotedGame game = *std::exchange(game_, std::nullopt);
    if (!context->offered(game)) {
        // Loaded before its game left the list: another one in its place, or none.
        auto answer = context->nextGame(unitId_);
        if (auto* error = std::get_if<AdError>(&answer)) {
            context->engine.log().info("house ads: " + game.name +
                                       " is no longer offered and nothing takes its place");
            refuse(error->message);
            return;
        }
        game = std::get<PromotedGame>(std::move(answer));
    }
    engine::Engine& engine = context->engine;
    {
        // The overlay wakes with its settings in place.
        engine::Engine::BuildScope scope(engine);
        // The look only refers to the local game, which lives through the build. The play callback
        // runs later, so it keeps its own copy of the store address.
        const HouseAdLook look{game, context->isTestUnit(unitId_),
                               [weak = context_, url = game.storeUrl] {
                                   if (auto c = weak.lock()) {
                                       c->openStore(url);
                                   }
                               },
                               context->config.translate};
        FullScreenCard card = buildFullScreenCard(engine, look, kRewarded);
        auto& overlay = card.root->template addComponent<HouseAdOverlay>();
        // A rewarded video can be closed at once, as 0 s elapsed already meets 0. With
        // rewardedSeconds 5, closing at 4.9 s reports false and at 5 s true. An interstitial has
        // rewardAfter 0, which makes watchedToEnd() false at any time.
        overlay.closableAfter = kRewarded ? 0 : context->config.interstitialCloseAfterSeconds;
        overlay.rewardAfter = kRewarded ? context->config.rewardedSeconds : 0;
        overlay.closeButton = card.close;
        overlay.closeLabel = card.closeLabel;
        overlay.countdown = card.countdown;
        overlay.progress = card.progress;
        overlay.translate = context->config.translate;
        // Weak, so the card does not keep its ad alive; the reference in onScreen does that while
        // it shows.
        overlay.onClose = [weak = this->weak_from_this()](bool watched) {
            if (auto self = weak.lock()) {
                self->closed(watched);
            }
        };
        // First in the update order: it takes the back key before the game can.
        card.root->setSiblingIndex(0);
        overlay_ = *card.root;
    }
    // From now until closed() clears it, other loaded ads are refused.
    context->onScreen = this->shared_from_this();
    post([](HouseFullScreenAd& self) { raiseAdEvent(self.onOpening); }, true);
}

template <class Interface>
void HouseFullScreenAd<Interface>::closed(bool watchedToEnd) {
    removeOverlay();
    auto context = context_.lock();
    if (!context) {
        return;
    }
    // One delivery: the reward, then the closing.
    post(
        [watchedToEnd](HouseFullScreenAd& self) {
            if constexpr (kRewarded) {
                if (watchedToEnd) {
                    raiseAdEvent(self.onUserEarnedReward, AdReward{"reward", 1});
                }
            }
            raiseAdEvent(self.onClosed);
        },
        true);
    // The event queued above already holds the ad, so giving up this reference cannot lose the
    // closing.
    if (context->onScreen.get() == this) {
        context->onScreen = nullptr;
    }
}

template <class Interface>
void HouseFullScreenAd<Interface>::destroy() {
    // Leaves a card on screen alone: the player still closes it, and closed() then removes it and
    // frees the slot.
    destroyed_ = true;
    game_ = std::nullopt;
}

template <class Interface>
void HouseFullScreenAd<Interface>::removeOverlay() {
    if (engine::GameObject* overlay = overlay_.get()) {
        overlay->engine().destroy(*overlay);
    }
    overlay_ = nullptr;
}

// The member definitions are in this source file, so an interface without an instantiation here
// would fail to link.
template class HouseFullScreenAd<InterstitialAd>;
template class HouseFullScreenAd<RewardedAd>;

} // namespace platform
