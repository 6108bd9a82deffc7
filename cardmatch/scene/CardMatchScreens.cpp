/*
 * Builds the menu, the game panel, the two end panels, the background and the card template out of
 * shared widgets. Each builder creates its objects under the canvas, places them for plain text
 * size, and returns what the scene must wire up. The three screen builders finish by calling their
 * arrange function, which looks parts up by name and remembers their rectangles. Object names and
 * nesting are therefore part of the contract: if one listed part is not found, that screen no
 * longer adapts to larger text.
 */
#include "cardmatch/scene/CardMatchScreens.hpp"

#include "cardmatch/Card.hpp"
#include "cardmatch/CardPressInput.hpp"
#include "cardmatch/scene/CardMatchLargerText.hpp"
#include "cardmatch/scene/CardMatchStyle.hpp"
#include "cardmatch/scene/CardMatchWidgets.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectShape.hpp"

#include <string>

namespace PairFlip::screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::shape;
using engine::ui::stretch;
using namespace widgets;

// A full-screen layer that fades in each time it becomes active.
GameObject& screen(engine::Engine& e, const std::string& name, GameObject& canvas) {
    GameObject& root = engine::ui::createUiObject(e, name, canvas);
    stretch(root);
    root.addComponent<engine::ui::CanvasGroup>();
    // playAutomatically is left at its default here, while the end panels switch it off.
    auto& animation = root.addComponent<engine::ui::Animation>();
    animation.addClip("Enter", screenEnterClip());
    return root;
}

// A caption over a figure in a dark rounded chip, with an optional icon at the figure's left;
// returns the figure.
GameObject& statChip(engine::Engine& e, const std::string& name, GameObject& parent, float x,
                     const Variants& caption, const std::string& figureName,
                     const std::string& figure, const std::string& icon = {}) {
    GameObject& chip = panel(e, name, parent, style::kChip, 44);
    shape(chip).at({0.5f, 0.5f}, {x, 0}, {300, 160});
    // The "Titulo" and "Icono" suffixes are also spelled out in arrangeGamePanel's paths, such as
    // "Cabecera/Tiempo/TiempoTitulo", so both places must change together.
    auto& title = label(e, name + "Titulo", chip, caption, 32, style::kLavender, true);
    shape(title.gameObject()).at({0.5f, 1}, {0, -14}, {280, 44}).pivot({0.5f, 1});
    // An icon takes 70 units from the figure's left side only. With one, the figure is 280 - 70 =
    // 210 wide and its centre moves 35 to the right, so it spans -70 to 140 from the chip's
    // centre; without one it spans -140 to 140. The right edge stays put.
    const float iconRoom = icon.empty() ? 0 : 70;
    if (!icon.empty()) {
        GameObject& mark = picture(e, name + "Icono", chip, icon);
        shape(mark).at({0, 0}, {18, 26}, {64, 64}).pivot({0, 0});
    }
    auto& value = label(e, figureName, chip, figure, 78, style::kWhite, true);
    // Best fit lets a long figure shrink to its rectangle, but not below size 40.
    value.bestFit = true;
    value.minSize = 40;
    shape(value.gameObject())
        .at({0.5f, 0}, {iconRoom / 2, 12}, {280 - iconRoom, 88})
        .pivot({0.5f, 0});
    return value.gameObject();
}

// A figure row of an end panel: a caption at the left, the figure at the right.
GameObject& figureRow(engine::Engine& e, const std::string& name, GameObject& sheet, float fromTop,
                      const Variants& caption, const std::string& icon,
                      const std::string& figureName) {
    GameObject& row = panel(e, name, sheet, style::kSheetRow, 50);
    shape(row).at({0.5f, 1}, {0, -fromTop}, {720, 130}).pivot({0.5f, 1});
    float captionLeft = 44;
    if (!icon.empty()) {
        GameObject& mark = picture(e, name + "Icono", row, icon);
        shape(mark).at({0, 0.5f}, {34, 0}, {80, 80}).pivot({0, 0.5f});
        // The icon covers 34 to 114 from the row's left edge, so the caption starts 20 units after
        // it. Without an icon it starts at 44, the same inset the figure has on the right.
        captionLeft = 134;
    }
    auto& title = label(e, name + "Titulo", row, caption, 46, style::kMuted, true);
    title.alignment = engine::ui::TextAlignment::MiddleLeft;
    shape(title.gameObject()).stretch({captionLeft, 0, 300, 0});
    auto& value = label(e, figureName, row, "0", 70, style::kInk, true);
    value.alignment = engine::ui::TextAlignment::MiddleRight;
    value.bestFit = true;
    value.minSize = 36;
    shape(value.gameObject()).stretch({300, 0, 44, 0});
    return value.gameObject();
}

// `at` is measured from the parent's centre, and the card keeps its full size, so the parent must
// be large enough or scaled as a whole.
void decorativeCard(engine::Engine& e, GameObject& parent, const std::string& name, Vec2 at,
                    float degrees, const std::string& sprite) {
    GameObject& card = engine::ui::createUiObject(e, name, parent);
    shape(card).at({0.5f, 0.5f}, at, {style::kCardSize, style::kCardSize});
    card.transform().localRotation = degrees;
    cardLook(e, card, sprite);
}

} // namespace

void buildBackground(engine::Engine& e, GameObject& canvas) {
    GameObject& back = picture(e, "Fondo", canvas, "cardmatch/background");
    // The picture may be distorted so that it fills the layer at any screen proportion instead of
    // leaving bars.
    back.getComponent<engine::ui::Image>()->preserveAspect = false;
    stretch(back);
    int index = 0;
    // Scattered diamonds, like the cards' emblem, for a playful texture.
    const Vec2 sparkles[] = {{150, 1650}, {930, 1540}, {90, 980},  {990, 1080}, {540, 1840},
                             {300, 1230}, {800, 300},  {220, 420}, {960, 760},  {640, 130}};
    for (Vec2 at : sparkles) {
        // Sides cycle through 26, 40 and 54, with a corner radius of a fifth of the side. The
        // index is raised only when the name is made, so the first diamond has side 26 and is
        // called "Destello1".
        const float side = 26.0f + static_cast<float>(index % 3) * 14.0f;
        GameObject& spark =
            panel(e, "Destello" + std::to_string(++index), back, style::kSparkle, side / 5);
        // Positions count from the background's bottom left corner.
        shape(spark).at({0, 0}, at, {side, side});
        // An eighth of a turn makes a diamond of the rounded square.
        spark.transform().localRotation = 45;
        // Decoration must not catch presses meant for something else.
        spark.getComponent<engine::ui::Image>()->raycastTarget = false;
    }
}

Menu buildMenu(engine::Engine& e, GameObject& canvas, const CardTexts& texts) {
    GameObject& root = screen(e, "MenuPrincipal", canvas);

    auto& title = label(e, "Titulo", root, texts.name(), 140, style::kWhite, true);
    title.outline = Color::hex(0x120A33, 0.6f);
    title.minSize = 80;
    // Hung by its top edge, the title covers 210 to 400 units below the screen's top, and the
    // subtitle begins exactly at 400. A change of height here has to move the subtitle too.
    shape(title.gameObject()).at({0.5f, 1}, {0, -210}, {1000, 190}).pivot({0.5f, 1});
    auto& subtitle =
        label(e, "Subtitulo", root, texts.label("subtitle"), 54, style::kLavender, false);
    shape(subtitle.gameObject()).at({0.5f, 1}, {0, -400}, {1000, 80}).pivot({0.5f, 1});

    GameObject& fan = engine::ui::createUiObject(e, "Abanico", root);
    shape(fan).at({0.5f, 0.5f}, {0, 200}, {900, 420});
    // The side cards mirror each other in place and angle; the middle one stands upright, 40 units
    // higher.
    decorativeCard(e, fan, "CartaIzquierda", {-250, -10}, 14, Card::pictureName(14));
    decorativeCard(e, fan, "CartaDerecha", {250, -10}, -14, Card::pictureName(3));
    decorativeCard(e, fan, "CartaCentro", {0, 30}, 0, "");

    GameObject& play = pillButton(e, "botonStartMenuPrincipal", root, texts.label("play"),
                                  "cardmatch/play", style::kPlay, style::kPlayInk);
    shape(play).at({0.5f, 0.5f}, {0, -280}, {640, 170});
    GameObject& exit = pillButton(e, "botonSalirMenuPrincipal", root, texts.label("exit"),
                                  "cardmatch/close", style::kExitMenu, style::kWhite);
    shape(exit).at({0.5f, 0.5f}, {0, -480}, {640, 140});

    // Well clear of the ad banner along the bottom edge.
    GameObject& chip = panel(e, "Record", root, style::kChip, 60);
    // The chip and the reset button are placed as a pair: the chip spans -350 to 210 around the
    // screen's middle and the button 240 to 360, which leaves a gap of 30.
    shape(chip).at({0.5f, 0}, {-70, style::kBottomRow}, {560, 120});
    GameObject& cup = picture(e, "RecordIcono", chip, "cardmatch/trophy");
    shape(cup).at({0, 0.5f}, {30, 0}, {80, 80}).pivot({0, 0.5f});
    auto& caption = label(e, "RecordTitulo", chip, texts.label("best"), 44, style::kLavender, true);
    caption.alignment = engine::ui::TextAlignment::MiddleLeft;
    shape(caption.gameObject()).stretch({130, 0, 260, 0});
    auto& record = label(e, "RecordMenu", chip, "0", 60, style::kWhite, true);
    record.alignment = engine::ui::TextAlignment::MiddleRight;
    record.bestFit = true;
    record.minSize = 30;
    shape(record.gameObject()).stretch({300, 0, 40, 0});
    GameObject& reset =
        roundButton(e, "BotonReiniciarScore", root, "cardmatch/reset", style::kExitMenu);
    shape(reset).at({0.5f, 0}, {300, style::kBottomRow}, {120, 120});

    // Called last, since it looks up the parts by name and takes their present rectangles as the
    // layout to return to. A part created or moved after this call would be missed or put back.
    arrangeMenu(root);
    return {&root, &play, &exit, &reset, &record.gameObject()};
}

GamePanel buildGamePanel(engine::Engine& e, GameObject& canvas, const CardTexts& texts) {
    GameObject& root = screen(e, "Panel", canvas);

    GameObject& header = panel(e, "Cabecera", root, style::kGlass, 60);
    // The header holds three chips of width 300 at -335, 0 and 335: 35 units between neighbours
    // and 20 at each end of its 1010.
    shape(header).at({0.5f, 1}, {0, -40}, {1010, 200}).pivot({0.5f, 1});
    GameObject& clock = statChip(e, "Tiempo", header, -335, texts.label("time"),
                                 "marcadorTiempoJuego", "60", "cardmatch/clock");
    GameObject& level =
        statChip(e, "Nivel", header, 0, texts.label("level"), "marcadorNivelJuego", "01");
    GameObject& score =
        statChip(e, "Puntos", header, 335, texts.label("points"), "marcadorPuntosJuego", "0");

    GameObject& row = engine::ui::createUiObject(e, "Corazones", root);
    // The header ends 240 units below the top, so the hearts start 22 under it.
    shape(row).at({0.5f, 1}, {0, -262}, {620, 100}).pivot({0.5f, 1});
    std::array<GameObject*, 5> hearts{};
    for (int i = 0; i < 5; ++i) {
        GameObject& heart = picture(e, "corazon" + std::to_string(i + 1), row, "cardmatch/heart");
        // Centres lie at -236, -118, 0, 118 and 236, which puts 22 units between hearts 96 wide.
        shape(heart).at({0.5f, 0.5f}, {static_cast<float>(i - 2) * 118.0f, 0}, {96, 96});
        hearts[static_cast<std::size_t>(i)] = &heart;
    }

    GameObject& grid = engine::ui::createUiObject(e, "Grid", root);
    shape(grid).at({0.5f, 0.5f}, {0, 20}, {style::kGridSide, style::kGridSide});
    // Scaling the grid scales whatever is placed under it, so cards can keep kCardSize in their
    // own units.
    grid.transform().localScale = {style::kGridScale, style::kGridScale, 1};
    grid.addComponent<CardPressInput>();

    GameObject& home = roundButton(e, "botonHomeJuego", root, "cardmatch/home", style::kHome);
    shape(home).at({0.5f, 0}, {-360, style::kBottomRow},
                   {style::kRoundButton, style::kRoundButton});
    GameObject& exit = roundButton(e, "botonSalirJuego", root, "cardmatch/close", style::kExit);
    shape(exit).at({0.5f, 0}, {360, style::kBottomRow}, {style::kRoundButton, style::kRoundButton});
    auto& hint = label(e, "Pista", root, texts.label("hint"), 44, style::kLavender, true);
    hint.minSize = 28;
    // The hint sits on the same line as the two round buttons and reaches 250 to each side, while
    // their centres are at 360.
    shape(hint.gameObject()).at({0.5f, 0}, {0, style::kBottomRow}, {500, 80});

    // As in the menu, this needs every part in place, down to the icon of the clock chip.
    arrangeGamePanel(root);
    return {&root, &clock, &level, &score, hearts, &grid, &home, &exit};
}

EndPanel buildEndPanel(engine::Engine& e, GameObject& canvas, const EndPanelNames& names,
                       const CardTexts& texts, bool lost) {
    GameObject& root = engine::ui::createUiObject(e, names.root, canvas);
    stretch(root);
    root.addComponent<engine::ui::Image>(style::kDim);
    root.addComponent<engine::ui::CanvasGroup>();
    // Showing the panel starts no clip by itself; one has to be played on it. An Animation already
    // present is also what objects::playClip reuses.
    root.addComponent<engine::ui::Animation>().playAutomatically = false;

    GameObject& sheet = panel(e, "Sheet", root, style::kSheet, 64);
    shape(sheet).at({0.5f, 0.5f}, {0, -30}, {880, 1080});
    // The radius of 85 is half the ribbon's height of 170, which makes its ends fully round.
    GameObject& ribbon = panel(e, "Cinta", sheet, lost ? style::kLost : style::kWon, 85);
    // Centred 70 units above the sheet's top edge, the ribbon rises 155 over it and overlaps it by
    // 15.
    shape(ribbon).at({0.5f, 1}, {0, 70}, {760, 170}).pivot({0.5f, 0.5f});
    auto& title = label(e, "CintaTitulo", ribbon, texts.label(lost ? "lost" : "won"), 76,
                        lost ? style::kWhite : style::kWonInk, true);
    title.outline = Color::hex(0x000000, 0.18f);
    stretch(title.gameObject());
    GameObject& face = picture(e, "Emoji", sheet, lost ? "cardmatch/sad" : "cardmatch/party");
    shape(face).at({0.5f, 1}, {0, -50}, {250, 250});

    GameObject& finalScore = figureRow(e, "FilaPuntos", sheet, 330, texts.label("score"),
                                       "cardmatch/star", names.finalScore);
    // The first row ends at 330 + 130 = 460, so this one leaves a gap of 20.
    GameObject& record = figureRow(e, "FilaRecord", sheet, 480, texts.label("best"),
                                   "cardmatch/trophy", names.record);

    GameObject& play = pillButton(e, names.play, sheet, texts.label("play"), "cardmatch/play",
                                  style::kPlay, style::kPlayInk);
    shape(play).at({0.5f, 0}, {0, 250}, {620, 160});
    GameObject& home = roundButton(e, names.home, sheet, "cardmatch/home", style::kHome);
    shape(home).at({0.5f, 0}, {-120, 70}, {style::kRoundButton, style::kRoundButton});
    GameObject& exit = roundButton(e, names.exit, sheet, "cardmatch/close", style::kExit);
    shape(exit).at({0.5f, 0}, {120, 70}, {style::kRoundButton, style::kRoundButton});

    // The two panels name these three parts differently, so the names are passed on to form paths.
    // The play button must stay a direct child of "Sheet", and the figures must stay inside
    // "FilaPuntos" and "FilaRecord".
    arrangeEndPanel(root, names.play, names.finalScore, names.record);
    root.setActive(false);
    return {&root, &finalScore, &record, &play, &home, &exit};
}

GameObject& buildCardTemplate(engine::Engine& e, GameObject& canvas) {
    GameObject& card = engine::ui::createUiObject(e, "Carta", canvas);
    shape(card).size(style::kCardSize, style::kCardSize);
    GameObject& glow = panel(e, "on", card, style::kHighlight, style::kCardRadius + 16);
    // Negative insets push the glow 18 units past the card on each side, so it shows as a rim
    // around it.
    shape(glow).stretch({-18, -18, -18, -18});
    auto& highlight = *glow.getComponent<engine::ui::Image>();
    // Only the image is switched off, not its object, so the highlight can be shown by enabling
    // the component held in `on`.
    highlight.setEnabled(false);
    // This call has to come before the lookup of "bg" below: that child is made by cardLook, and
    // the lookup's result is used without a check.
    auto& face = cardLook(e, card, "");
    auto& component = card.addComponent<Card>();
    component.bg = *card.findChild("bg")->getComponent<engine::ui::Image>();
    component.fg = face;
    component.on = highlight;
    card.setActive(false);
    return card;
}

} // namespace PairFlip::screens
