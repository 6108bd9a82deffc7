/*
 * Builds the more-games popup: a dark card with a count beside its title, a hint, a scrolled list
 * and a share button. The list component sits on the scroll's content and receives a row template,
 * three row colours and the offline text; a separate counter on the badge writes the number. Both
 * are given the same family-mode flag, so that the count and the list leave out games by the same
 * setting.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/FamilyMode.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "party/scene/PromoParts.hpp"
#include "promo/MoreGames.hpp"
#include "promo/NumberOfGames.hpp"
#include "promo/QRV_AbrirUrl.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

constexpr engine::Vec2 kRow{880, 170};
const engine::Color kPanel = engine::Color::hex(0x2A1A66);

// One game of the list: tinted by its place, its icon (a placeholder until the download is in),
// its name; a press opens its store page.
GameObject& moreGamesButton(PromoContext& p) {
    engine::Engine& e = p.c.engine;
    GameObject& row = w::panel(e, "MoreGamesRow", p.c.templates, engine::Color::white(), 40);
    auto& button = row.addComponent<engine::ui::Button>();
    button.scaleOnPress = true;
    auto& parts = row.addComponent<promo::QRV_AbrirUrl>();
    GameObject& iconBack = w::panel(e, "MoreGamesIconBack", row, style::kCard, 32);
    shape(iconBack).at({0, 0.5f}, {20, 0}, {134, 134}).pivot({0, 0.5f});
    iconBack.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& icon = w::picture(e, "MoreGamesIcon", iconBack, "promo/placeholder");
    shape(icon).size(112, 112);
    // A downloaded icon need not be square; it keeps its proportions inside the 112 by 112 box
    // instead of being stretched to it.
    icon.getComponent<engine::ui::Image>()->preserveAspect = true;
    parts.IconImage = *icon.getComponent<engine::ui::Image>();
    engine::ui::Text& name =
        w::text(e, "MoreGamesName", row, "",
                {50, style::kInk, true, engine::ui::TextAlignment::MiddleLeft});
    // The left inset clears the icon plate (20 + 134 = 154) by 30, and the right one clears the
    // arrow's disc (24 + 96 = 120) by 10.
    shape(name.gameObject()).stretch({184, 20, 130, 20});
    parts.nameText = name;
    GameObject& go = w::disc(e, "MoreGamesGo", row, style::kInk, 96);
    shape(go).anchor({1, 0.5f}).pivot({1, 0.5f}).position(-24, 0);
    // The disc is a sign, not a button of its own: kept out of hit testing, it leaves the press to
    // the row.
    go.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& arrow = w::picture(e, "MoreGamesGoIcon", go, "play", style::kWhite);
    shape(arrow).size(44, 44).position(4, 0);
    w::onClick(row, parts, &promo::QRV_AbrirUrl::AbrirUrl);
    return row;
}

} // namespace

GameObject& buildMoreGames(PromoContext& p) {
    Context& c = p.c;
    GameObject& popup = popupTemplate(c, "MoreGamesPanel");
    registerPopup(c, popup, false, false);
    GameObject& card = promoCard(p, popup, "MoreGames", c.text("moreGames"), "promo/more_games",
                                 kPanel, style::kWhite);
    // How many games the list offers, beside the title.
    GameObject& badge = w::panel(c.engine, "MoreGamesCountBadge", card, style::kAccent, 40);
    // Fits beside the heading, which ends at 790 on the 980 wide card: the badge starts at 980 -
    // 56 - 130 = 794. Both are centred 95 below the card's top.
    shape(badge).at({1, 1}, {-56, -55}, {130, 80}).pivot({1, 1});
    engine::ui::Text& count =
        w::text(c.engine, "MoreGamesCount", badge, "", {44, style::kAccentInk, true});
    engine::ui::stretch(count.gameObject());
    auto& counter = badge.addComponent<promo::NumberOfGames>();
    counter.numberOfGamesText = count;
    // The scene is built again when family mode is switched, so the list follows it.
    const bool family = FamilyMode::on(c.engine.prefs());
    counter.hideAdult = family;
    engine::ui::Text& hint = w::localisedText(c.engine, "MoreGamesHint", card, p.text("tapToOpen"),
                                              {38, style::kLavender, false});
    shape(hint.gameObject()).at({0.5f, 1}, {0, -170}, {880, 80}).pivot({0.5f, 1});

    // Starts 20 below the hint, which ends at 250. The foot keeps 310 free, more than the
    // catalogue does, because this card has a share button besides the close button.
    GameObject& content = promoScroll(p, card, "MoreGames", 270, 310, kRow, 18);
    shareGameButton(p, card);
    auto& more = content.addComponent<promo::MoreGames>();
    more.buttonPrefab = moreGamesButton(p);
    // The content must supply at least three row colours.
    more.color1 = p.content.rowColours[0];
    more.color2 = p.content.rowColours[1];
    more.color3 = p.content.rowColours[2];
    more.notInternet = p.content.offline;
    more.hideAdult = family;
    return popup;
}

} // namespace party::scene
