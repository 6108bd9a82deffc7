/*
 * Puts the two promotion buttons in the menu's top corners and supplies the card and the scrolled
 * list that their popups are built from. buildPromoPanels loads the catalogue's content, trims it
 * for family mode, and builds each popup before the button that opens it. The popup builders call
 * back into promoCard and promoScroll, so a change to either shows in both panels. Closing goes
 * through the back key first, with the popup's own Close as the fallback.
 */
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "party/ControlaJuego.hpp"
#include "party/FamilyMode.hpp"
#include "party/VirtualBack.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "party/scene/PromoParts.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// A round button in a top corner of the menu, opening `popup`.
void cornerButton(PromoContext& p, GameObject& menu, const std::string& name,
                  const std::string& icon, GameObject& popup, float side) {
    constexpr float kSize = 124;
    constexpr float kInset = 28;
    GameObject& button = w::iconButton(p.c.engine, name, menu, icon, style::kGlassStrong,
                                       engine::Color::white(), kSize, p.c.click);
    button.findChild(name + "Icon")->rect().sizeDelta = {kSize * 0.66f, kSize * 0.66f};
    // The side is 0 for left and 1 for right and serves as anchor and pivot alike, so the inset
    // changes sign: 28 in from the left edge, -28 from the right.
    shape(button).anchor({side, 1}).pivot({side, 1}).position(side == 0 ? kInset : -kInset,
                                                              -kInset);
    auto& opener = button.addComponent<shell::PopupOpener>();
    opener.popupPrefab = popup;
    w::onClick(button, opener, &shell::PopupOpener::OpenPopup);
}

} // namespace

// The popup must already have its shell::Popup, which is dereferenced unchecked for the close
// button.
GameObject& promoCard(PromoContext& p, GameObject& popup, const std::string& name,
                      const Localised& title, const std::string& icon, engine::Color fill,
                      engine::Color ink) {
    Context& c = p.c;
    GameObject& card = w::panel(c.engine, name + "Card", popup, fill, style::kCardRadius);
    // Clear of the banner at the foot of the screen.
    shape(card).size(980, 1580).position(0, 40);
    GameObject& badge = w::picture(c.engine, name + "Icon", card, icon);
    shape(badge).at({0, 1}, {56, -40}, {110, 110}).pivot({0, 1});
    engine::ui::Text& heading =
        w::localisedText(c.engine, name + "Title", card, title,
                         {style::kTitleSize, ink, true, engine::ui::TextAlignment::MiddleLeft});
    shape(heading.gameObject()).at({0, 1}, {190, -40}, {600, 110}).pivot({0, 1});

    w::ButtonLook look{.fill = style::kAccent,
                       .label = {style::kButtonSize, style::kAccentInk, true},
                       .radius = 65,
                       .centred = true};
    GameObject& close =
        w::labelledButton(c.engine, name + "Close", card, c.text("close"), look, c.click);
    shape(close).at({0.5f, 0}, {0, 36}, {520, 120}).pivot({0.5f, 0});
    // Through the back key, so that its levels stay right.
    engine::Ref<shell::Popup> closer(*popup.getComponent<shell::Popup>());
    // Copied while building, so the back-key object has to be set on the game before the panels
    // are built; a later assignment would not reach this listener.
    engine::Ref<GameObject> back = c.game.objetoAtrasJuegoActivo;
    close.getComponent<engine::ui::Button>()->addListener([closer, back] {
        if (pressVirtualBack(back.get())) {
            return;
        }
        if (shell::Popup* open = closer.get()) {
            open->Close();
        }
    });
    return card;
}

// The values top and bottom are insets from the card's edges. The sides take 40 each, so the 980
// wide card leaves 900 for the cells.
GameObject& promoScroll(PromoContext& p, GameObject& card, const std::string& name, float top,
                        float bottom, engine::Vec2 cell, float spacing) {
    engine::Engine& e = p.c.engine;
    GameObject& view = engine::ui::createUiObject(e, name + "Scroll", card);
    shape(view).stretch({40, top, 40, bottom});
    view.addComponent<engine::ui::Image>(engine::Color::clear());
    view.addComponent<engine::ui::Mask>().showMaskGraphic = false;
    GameObject& content = engine::ui::createUiObject(e, name + "Content", view);
    // Pinned to the top edge with its pivot there, the content grows downwards as its height
    // increases, and the first row stays at the top.
    shape(content).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 0).position(0, 0);
    auto& grid = content.addComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {0, spacing};
    grid.columns = 1;
    grid.childAlignment = engine::ui::GridLayoutGroup::Alignment::UpperCenter;
    view.addComponent<engine::ui::ScrollRect>().content = content;
    return content;
}

void buildPromoPanels(Context& c, GameObject& menu) {
    CatalogueContent content = CatalogueContent::load(c.engine.resources(), c.engine.log());
    // The scene is built again when family mode is switched, so the catalogue follows it.
    if (FamilyMode::on(c.engine.prefs())) {
        // Has to come before buildCatalogue, which hands the lists to the catalogue's sources.
        content.leaveOutAdultGames(c.engine.log());
    }
    PromoContext p{c, content};
    cornerButton(p, menu, "OurGamesButton", "promo/catalogue", buildCatalogue(p), 0);
    cornerButton(p, menu, "MoreGamesButton", "promo/more_games", buildMoreGames(p), 1);
    buildScreenshotReview(p);
}

} // namespace party::scene
