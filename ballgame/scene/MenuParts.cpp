/*
 * Holds the menu's shared text and popup handling and builds the pieces its screens are made of:
 * coin counter, backdrop, panel header and shop. Texts made through MenuContext::label are
 * remembered with their key, and relabel rewrites them in the current language before running the
 * refreshers. Screen boxes go through place, which turns fractions into units of a 1080 by 1920
 * screen. The shop creates its cards once in the plain layout and then rearranges the same objects
 * by name when the text scale callback runs.
 */
#include "ballgame/scene/MenuParts.hpp"

#include "ballgame/ActualizaMonedas.hpp"
#include "ballgame/IdiomaPreguntas.hpp"
#include "ballgame/botonGeneric.hpp"
#include "ballgame/menuTienda.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/TextScaleLayout.hpp"
#include "engine/ui/UiSystem.hpp"
#include "shell/ClearOfNotice.hpp"
#include "shell/PopupCopy.hpp"

#include <algorithm>

namespace ballgame {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

engine::ui::Text& MenuContext::label(GameObject& parent, const std::string& name,
                                     const std::string& key, float size, engine::Color color) {
    engine::ui::Text& t = w::label(e, name, parent, texts.label(key), size, color, true);
    // Keeping the key beside the reference is what lets relabel find the new wording. A text made
    // directly with w::label is not in this list.
    labels.emplace_back(engine::Ref<engine::ui::Text>(t), key);
    return t;
}

void MenuContext::relabel() {
    // The texts are replaced first, since the loop below looks its keys up in them. Entries whose
    // text no longer exists are skipped but stay in the list.
    texts = SceneTexts::load(e, "content/ballgame_menu");
    for (auto& [text, key] : labels) {
        if (engine::ui::Text* t = text.get()) {
            t->text = texts.label(key);
        }
    }
    // A refresher must not add another one while this loop runs, because growing the vector would
    // invalidate its iterators.
    for (auto& refresh : refreshers) {
        refresh();
    }
}

void MenuContext::openPopup(GameObject* popupTemplate) {
    // A popup that was never built is a null pointer, and the request is then ignored.
    if (popupTemplate) {
        shell::openPopupCopy(e, *popupTemplate, canvas, "ball game menu");
    }
}

namespace menuparts {

GameObject& area(engine::Engine& e, const std::string& name, GameObject& parent, float x, float y,
                 float wd, float h) {
    GameObject& o = engine::ui::createUiObject(e, name, parent);
    place(o, x, y, wd, h);
    return o;
}

// Fractions are of the whole screen and not of the parent, so a caller placing into a lower area
// must subtract that area's top. For x 0.08, y 0.3, width 0.84 and height 0.13 the box is 907.2 by
// 249.6 with its centre at (540, -700.8); y is negative because it runs down from the top anchor.
void place(GameObject& o, float x, float y, float wd, float h) {
    // Centred pivot: the press effect shrinks a button towards its middle.
    shape(o)
        .anchor({0, 1})
        .pivot({0.5f, 0.5f})
        .size(wd * 1080, h * 1920)
        .position((x + wd / 2) * 1080, -(y + h / 2) * 1920);
}

GameObject& coinCounter(engine::Engine& e, const std::string& name, GameObject& parent, bool more) {
    GameObject& pill = w::panel(e, name, parent, style::kChip, 62);
    GameObject& coin = w::picture(e, name + "Moneda", pill, "ballgame/coin");
    shape(coin).anchor({0, 0.5f}).pivot({0, 0.5f}).size(84, 84).position(22, 0);
    engine::ui::Text& value = w::label(e, name + "Valor", pill, "0", 54, style::kGold, true);
    value.wrap = false;
    value.alignment = engine::ui::TextAlignment::MiddleLeft;
    // The coin ends at 22 + 84 = 106, so the total starts 18 after it. The right inset keeps room
    // for the "+" even when there is none.
    engine::ui::stretch(value.gameObject(), {124, 6, 80, 6});
    value.gameObject().addComponent<ActualizaMonedas>();
    if (more) {
        engine::ui::Text& plus = w::label(e, name + "Mas", pill, "+", 60, style::kWhite, true);
        shape(plus.gameObject()).anchor({1, 0.5f}).pivot({1, 0.5f}).size(70, 90).position(-14, 0);
    }
    return pill;
}

void buildBackdrop(MenuContext& c, bool balls) {
    GameObject& sky = w::panel(c.e, "Fondo", *c.canvas, style::kSky, 0);
    engine::ui::stretch(sky);
    // With larger text the screen's own texts need the room the drifting balls take.
    const auto* ui = c.e.services().get<engine::ui::UiSystem>();
    // Tested once, while the backdrop is built: a later change of scale neither adds nor removes
    // balls. The sky is there in either case.
    if (!balls || (ui && ui->readability().textScale > 1)) {
        return;
    }
    // Soft balls drifting behind the menu.
    struct Ball {
        float x, y, size;
        const char* emoji;
    };
    static constexpr Ball kBalls[] = {
        {120, 520, 170, "🐶"},  {960, 430, 150, "⚽"}, {950, 1330, 170, "🎬"}, {140, 1260, 160, "🚦"},
        {540, 1530, 110, "🎮"}, {200, 330, 110, "🍕"}, {960, 1490, 100, "🌍"}};
    int i = 0;
    for (const Ball& b : kBalls) {
        const std::string name = "FondoBola" + std::to_string(i++);
        // A corner radius of half the side turns the square panel into a disc.
        GameObject& disc = w::panel(c.e, name, sky, style::kGlass, b.size / 2);
        shape(disc).anchor({0, 1}).pivot({0.5f, 0.5f}).size(b.size, b.size).position(b.x, -b.y);
        engine::ui::Text& t =
            w::label(c.e, name + "Icono", disc, b.emoji, b.size * 0.55f, style::kWhite, false);
        t.color = style::kWhite.withAlpha(0.55f);
    }
}

GameObject& panelHeader(MenuContext& c, GameObject& panel, const std::string& key, float closeY,
                        float closeH) {
    GameObject& bar = w::panel(c.e, panel.name() + "Cabecera", panel, style::kSky, 0);
    shape(bar).anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).size(0, 0.13f * 1920).position(0, 0);
    // The button is a child of the panel and not of the bar, so its fractions count from the
    // panel's top. It is only the look: its image takes no taps.
    GameObject& close = area(c.e, panel.name() + "Cerrar", panel, 0.025f, closeY, 0.11f, closeH);
    auto& look = close.addComponent<engine::ui::Image>(style::kGlassStrong);
    look.cornerRadius = 36;
    look.raycastTarget = false;
    GameObject& icon = w::picture(c.e, panel.name() + "CerrarIcono", close, "back");
    shape(icon).anchor({0.5f, 0.5f}).pivot({0.5f, 0.5f}).size(72, 72).position(0, 0);
    engine::ui::Text& title = c.label(bar, panel.name() + "Titulo", key, 70, style::kWhite);
    // The close button spans 27 to 145.8 across, so 180 clears it; the same inset on the right
    // keeps the title's box centred in the bar.
    engine::ui::stretch(title.gameObject(), {180, 20, 180, 20});
    return bar;
}

namespace {

// Card tops at the plain size in screen fractions, one for each card index from 0 to 3.
constexpr float kCardTops[] = {0.29f, 0.46f, 0.63f, 0.81f};

// A shop card's parts for the text scale: plain, a row of disc, title over figures and price;
// larger, the price under the disc and the title on two lines over the figures.
void arrangeCard(GameObject& o, std::size_t i, float k) {
    GameObject* disc = o.findChild(o.name() + "Disco");
    GameObject* title = o.findChild(o.name() + "Titulo");
    GameObject* line = o.findChild(o.name() + "Detalle");
    GameObject* chip = o.findChild(o.name() + "Precio");
    if (!disc || !title || !line || !chip) {
        return;
    }
    constexpr float kTop = menuTienda::kPacksTop;
    // In the plain row the disc ends at 36 + 160 = 196 and the texts start at 230. They are 480
    // narrower than the card and so end 250 before its right edge, clear of the price, which
    // reaches 236 in from there.
    if (k <= 1) {
        place(o, 0.08f, kCardTops[i] + 0.01f - kTop, 0.84f, 0.13f);
        shape(*disc).anchor({0, 0.5f}).pivot({0, 0.5f}).size(160, 160).position(36, 0);
        shape(*title).anchors({0, 0.5f}, {1, 1}).pivot({0, 0.5f}).size(-480, 0).position(230, 0);
        shape(*line).anchors({0, 0}, {1, 0.5f}).pivot({0, 0.5f}).size(-480, 0).position(230, 0);
        shape(*chip).anchor({1, 0.5f}).pivot({1, 0.5f}).size(200, 88).position(-36, 0);
        return;
    }
    const menuTienda::Area at = menuTienda::largeCardArea(i, k);
    // The area's y is a screen fraction while the card's parent starts at kTop, hence the
    // subtraction.
    place(o, at.x, at.y - kTop, at.w, at.h);
    constexpr float kPad = 12;
    const float column = 170 * k;
    const float side = 120 * k;
    // Disc and price share a left column. At k = 1.5 it is 255 wide, the disc is 180 and centred
    // at 36 + 127.5 = 163.5, and the texts start at 36 + 255 + 24 = 315.
    shape(*disc).anchor({0, 1}).pivot({0.5f, 1}).size(side, side).position(36 + column / 2, -kPad);
    shape(*chip).anchor({0, 0}).pivot({0, 0}).size(column, 66 * k).position(36, kPad);
    const float left = 36 + column + 24;
    // Room for two lines at size 46: at k = 1.5 this is 165.6, so the figures start 12 + 165.6 =
    // 177.6 below the card's top.
    const float titleHeight = 2.4f * 46 * k;
    shape(*title)
        .anchors({0, 1}, {1, 1})
        .pivot({0, 1})
        .size(-(left + 30), titleHeight)
        .position(left, -kPad);
    shape(*line)
        .anchors({0, 1}, {1, 1})
        .pivot({0, 1})
        .size(-(left + 30), 1.4f * 40 * k)
        .position(left, -kPad - titleHeight);
}

// A card of the shop: an emoji, a title, a line under it and a badge.
GameObject& card(MenuContext& c, GameObject& panel, const std::string& name, std::size_t i,
                 const std::string& emoji, const std::string& key, const std::string& detail,
                 const std::string& badge, engine::Color badgeColor) {
    GameObject& o = engine::ui::createUiObject(c.e, name, panel);
    auto& look = o.addComponent<engine::ui::Image>(style::kSheetRow);
    look.cornerRadius = 48;
    look.raycastTarget = false;
    o.addComponent<botonGeneric>();
    // The radius is half the plain layout's side of 160, which makes the disc round there.
    GameObject& disc = w::panel(c.e, name + "Disco", o, style::kWhite, 80);
    w::label(c.e, name + "Icono", disc, emoji, 96, style::kInk, false);
    engine::ui::Text& title = c.label(o, name + "Titulo", key, 46, style::kInk);
    title.alignment = engine::ui::TextAlignment::MiddleLeft;
    engine::ui::Text& line = w::label(c.e, name + "Detalle", o, detail, 40, style::kMuted, true);
    line.alignment = engine::ui::TextAlignment::MiddleLeft;
    // One line of figures shrinks rather than breaking between a figure and its icon.
    line.wrap = false;
    GameObject& chip = w::panel(c.e, name + "Precio", o, badgeColor, 44);
    w::label(c.e, name + "PrecioTexto", chip, badge, 44, style::kGoldInk, true);
    // The children must exist by now, or arrangeCard would return without placing anything.
    arrangeCard(o, i, 1);
    return o;
}

} // namespace

void buildShop(MenuContext& c, GameObject& sheet) {
    panelHeader(c, sheet, "shop", 0.015f, 0.08f);
    GameObject& coins = coinCounter(c.e, "TiendaMonedas", sheet);
    shape(coins).anchor({0.5f, 1}).pivot({0.5f, 1}).size(360, 110).position(0, -300);
    // The cards stand in an area that, with larger text, moves down clear of the notice that
    // progress cannot be saved, and takes them with it; at the plain size the notice ends above
    // the first card.
    GameObject& panel = engine::ui::createUiObject(c.e, "PacksTienda", sheet);
    shape(panel).stretch({0, menuTienda::kPacksTop * 1920, 0, 0});
    engine::Ref<shell::ClearOfNotice> clear(panel.addComponent<shell::ClearOfNotice>());
    // The index picks the card's place, so it must agree with the order of the names in the
    // callback below.
    card(c, panel, "PackVideo", 0, "🎬", "coinsVideo", "+25 🪙", "▶  25", style::kGold);
    // The line under the gift is chosen as the shop is built, from the day stored when it was last
    // taken.
    card(c, panel, "PackRegalo", 1, "🎁", "gift",
         giftAvailable(c.e) ? "+10 🪙" : c.texts.label("giftTaken"), "+10", style::kTeal);
    card(c, panel, "PackPequeno", 2, "⏳", "smallPack", "⏳3  🧲3  🪽3", "🪙 60",
         style::kGold);
    card(c, panel, "PackGrande", 3, "🧲", "bigPack", "⏳10  🧲10  🪽10", "🪙 150",
         style::kGold);
    GameObject* shop = &panel;
    GameObject* counterParent = &sheet;
    // The callback keeps plain pointers to the sheet and the cards' area, so both must live as
    // long as it can be called. Cards are looked up by name each time and a missing one is
    // skipped.
    engine::ui::followTextScale(sheet, [shop, counterParent, clear](float k) {
        if (clear) {
            clear->setEnabled(k > 1);
        }
        const char* names[] = {"PackVideo", "PackRegalo", "PackPequeno", "PackGrande"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (GameObject* o = shop->findChild(names[i])) {
                arrangeCard(*o, i, k);
            }
        }
        // A four-figure total keeps its size.
        if (GameObject* counter = counterParent->findChild("TiendaMonedas")) {
            // Only the width grows: 360 becomes 540 at k = 1.5, and a scale below 1 does not
            // shrink it.
            shape(*counter).size(360 * std::max(k, 1.0f), 110);
        }
    });
}

} // namespace menuparts
} // namespace ballgame
