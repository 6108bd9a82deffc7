#pragma once

#include "party/CatalogueContent.hpp"
#include "party/scene/PartySceneParts.hpp"

namespace party::scene {

// The two promotion panels of the menu, each a popup template, and what presses open them.
struct PromoContext {
    Context& c;
    const CatalogueContent& content;

    const Localised& text(std::string_view name) const {
        return content.text(name, c.engine.log());
    }
};

// The games catalogue popup template: its filters, its list and the button template.
engine::GameObject& buildCatalogue(PromoContext& p);
// The more-games popup template: the remote list online, the built-in one offline.
engine::GameObject& buildMoreGames(PromoContext& p);
// A popup card of the promotion panels with its title, and a close button at its foot.
engine::GameObject& promoCard(PromoContext& p, engine::GameObject& popup, const std::string& name,
                              const Localised& title, const std::string& icon, engine::Color fill,
                              engine::Color ink);
// A clipped, scrolled view inside a card, `top` below its top and `bottom` above its foot; returns
// the content, as tall as its rows once they are built.
engine::GameObject& promoScroll(PromoContext& p, engine::GameObject& card, const std::string& name,
                                float top, float bottom, engine::Vec2 cell, float spacing);

// The screenshot review of the party scene: a picture of the screen into the cache, an offer to
// go on or look at it, and the picture shown with a share button.
void buildScreenshotReview(PromoContext& p);
// A button sharing the game's own picture with its message and store address.
void shareGameButton(PromoContext& p, engine::GameObject& card);

} // namespace party::scene
