/*
 * Loads one game at a time and draws it as a strip, passing results and events through the
 * context's queue. load() picks the game, loaded() stores it when the queue is drained, and
 * display() draws it unless the banner is hidden. recheck() starts the same path again once the
 * game has left the list. After destroy(), loads do nothing and events still in the queue are
 * dropped.
 */
#include "platform/HouseBanner.hpp"

#include "engine/Engine.hpp"
#include "platform/AdEventRaise.hpp"
#include "platform/HouseAdCards.hpp"
#include "platform/HouseAdsContext.hpp"

namespace platform {

HouseBanner::HouseBanner(std::weak_ptr<HouseAdsContext> context, std::string unitId, AdSize size,
                         AdPosition position)
    : context_(std::move(context)), unitId_(std::move(unitId)), size_(size), position_(position) {}

HouseBanner::~HouseBanner() {
    removeStrip();
}

// Events of a banner that has been let go of are dropped.
template <class Event>
void HouseBanner::post(Event event) {
    if (auto context = context_.lock()) {
        context->events.post([weak = weak_from_this(), event = std::move(event)] {
            auto self = weak.lock();
            if (self && !self->destroyed_) {
                event(*self);
            }
        });
    }
}

void HouseBanner::load(const AdRequest&) {
    auto context = context_.lock();
    if (!context || destroyed_) {
        return;
    }
    auto answer = context->nextGame(unitId_);
    if (auto* error = std::get_if<AdError>(&answer)) {
        post([error = *error](HouseBanner& self) { raiseAdEvent(self.onFailedToLoad, error); });
        return;
    }
    post([game = std::get<PromotedGame>(answer)](HouseBanner& self) { self.loaded(game); });
}

void HouseBanner::loaded(PromotedGame game) {
    game_ = std::move(game);
    // display() does nothing while a strip exists, so the old game's strip has to go first.
    removeStrip();
    raiseAdEvent(onLoaded);
    // Tested only after the onLoaded handler, which may itself hide or destroy the banner. If it
    // calls show(), the strip is already there and display() returns early.
    if (!destroyed_ && !hidden_) {
        display();
    }
}

void HouseBanner::display() {
    auto context = context_.lock();
    if (!context || !game_ || strip_) {
        return;
    }
    const HouseAdLook look{*game_, context->isTestUnit(unitId_),
                           [weak = weak_from_this()] {
                               if (auto self = weak.lock()) {
                                   self->tapped();
                               }
                           },
                           context->config.translate};
    strip_ = buildBannerStrip(context->engine, look, size_, position_);
    post([](HouseBanner& self) { raiseAdEvent(self.onPaidImpression); });
}

void HouseBanner::tapped() {
    auto context = context_.lock();
    if (!context || !game_) {
        return;
    }
    // Both events are only queued here, so openStore() has returned before either handler runs.
    post([](HouseBanner& self) { raiseAdEvent(self.onOpening); });
    context->openStore(game_->storeUrl);
    post([](HouseBanner& self) { raiseAdEvent(self.onClosed); });
}

void HouseBanner::recheck() {
    auto context = context_.lock();
    if (!context || destroyed_ || !game_ || context->offered(*game_)) {
        return;
    }
    context->engine.log().info("house ads: " + game_->name +
                               " is no longer offered; the banner takes it off");
    // If the load below finds no game, the banner stays empty and later rechecks return early; it
    // takes another load() to fill it.
    game_.reset();
    removeStrip();
    load({});
}

void HouseBanner::show() {
    hidden_ = false;
    if (strip_) {
        strip_->setActive(true);
    } else {
        // Reached when the game arrived while the banner was hidden, or when none has arrived yet;
        // in the second case display() does nothing and loaded() draws later.
        display();
    }
}

void HouseBanner::hide() {
    hidden_ = true;
    if (strip_) {
        strip_->setActive(false);
    }
}

void HouseBanner::destroy() {
    destroyed_ = true;
    removeStrip();
}

void HouseBanner::removeStrip() {
    if (engine::GameObject* strip = strip_.get()) {
        strip->engine().destroy(*strip);
    }
    strip_ = nullptr;
}

} // namespace platform
