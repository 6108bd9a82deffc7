/*
 * Builds what the player sees during a level: the top bar of chips, the question card, the row of
 * power-up buttons and the hourglass effect. Each builder creates its objects and then stores them
 * in the level's components (config, score, driver, powers, effects), which is how those reach the
 * display later. Most of it lives on the canvas, measured as 1080 by 1920 units, while the
 * question card and the effect anchors are world objects placed through c.view. The text scale is
 * read while building and selects between a plain layout and a larger one.
 */
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/controladorResplandorInicial.hpp"
#include "ballgame/magics.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/BallWidgets.hpp"
#include "ballgame/scene/LevelParts.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"
#include "shell/AtrasAndroid.hpp"
#include "shell/CargarEscena.hpp"

#include <memory>

namespace ballgame::levelparts {
namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

constexpr float kTopBar = 24;
constexpr float kPowerRow = 1790; // canvas y of the power-up buttons' centres

constexpr float kChipHeight = 104;
constexpr float kRowPitch = kChipHeight + 8;

// Without a UiSystem the scale is 1, which gives the plain layout everywhere below.
float textScaleOf(engine::Engine& e) {
    const auto* ui = e.services().get<engine::ui::UiSystem>();
    return ui ? ui->readability().textScale : 1;
}

// Where a chip of the top bar stands: its left, its row and its width.
struct ChipPlace {
    float x;
    int row;
    float width;
};

// Plain text: one row right of the back button. Larger text: two rows of two chips alike in
// width, so that every value keeps its full size whatever its digits.
ChipPlace chipPlace(int i, float textScale, const ChipPlace& plain) {
    if (textScale <= 1) {
        return plain;
    }
    constexpr float kLeft = 146;
    constexpr float kGap = 10;
    // Two chips share what is left of 1080 after the back button's 146, a right margin of 16 and
    // the gap of 10: 908 / 2 = 454 each.
    constexpr float kWidth = (1080 - 16 - kLeft - kGap) / 2;
    // The remainder picks the column and the integer division the row. Chip 3 gets x = 146 + 464 =
    // 610 on row 1 and ends at 1064, which is 16 short of the canvas edge.
    return {kLeft + static_cast<float>(i % 2) * (kWidth + kGap), i / 2, kWidth};
}

// A chip of the top bar: an optional icon and a value; returns the value's object. A wide chip
// keeps its value beside its icon.
GameObject& chip(LevelContext& c, GameObject& bar, const std::string& name, const ChipPlace& at,
                 bool wide, const std::string& icon, const std::string& value) {
    GameObject& box = w::panel(c.e, name, bar, style::kChip, 44);
    shape(box)
        .anchor({0, 1})
        .pivot({0, 1})
        .size(at.width, kChipHeight)
        .position(at.x, -kTopBar - static_cast<float>(at.row) * kRowPitch);
    float left = 20;
    if (!icon.empty()) {
        GameObject& pic = w::picture(c.e, name + "Icon", box, icon);
        shape(pic).anchor({0, 0.5f}).pivot({0, 0.5f}).size(64, 64).position(18, 0);
        // The icon ends at 18 + 64 = 82, so the value starts 6 units after it, or 18 in a wide
        // chip. Without an icon it starts at 20.
        left = wide ? 100 : 88;
    }
    engine::ui::Text& text = w::label(c.e, name + "Value", box, value, 46, style::kWhite, true);
    // The chip has a fixed height with room for one line, so the value must not break into two.
    text.wrap = false;
    if (wide && !icon.empty()) {
        text.alignment = engine::ui::TextAlignment::MiddleLeft;
    }
    engine::ui::stretch(text.gameObject(), {left, 8, 14, 8});
    return text.gameObject();
}

void buildTopBar(LevelContext& c) {
    GameObject& bar = engine::ui::createUiObject(c.e, "BarraSuperior", *c.canvas);
    engine::ui::stretch(bar);
    // The menu loads a moment after the press, through the scene's delayed loader, so the
    // press is seen and a second tap cannot load it twice.
    auto leave = std::make_shared<engine::Ref<shell::CargarEscena>>();
    // The handler is made before the loader exists, because the loader is a component of this very
    // button. It therefore captures a shared Ref that is still empty and gets filled below; a
    // press before that does nothing.
    GameObject& back =
        w::button(c.e, "BotonVolver", bar, "", "back", style::kChip, style::kWhite, [leave] {
            if (*leave) {
                (*leave)->AbreEscena();
            }
        });
    auto& loader = back.addComponent<shell::CargarEscena>();
    loader.nombreEscena = "mainMenuScene";
    *leave = loader;
    // A finger's height, though the chips beside it are smaller.
    shape(back).anchor({0, 1}).pivot({0, 1}).size(120, 120).position(16, -kTopBar + 8);
    // Centres the icon, as this button has no label beside it. The result of the lookup is used
    // unchecked, so the name must stay the button's name plus "Icon".
    shape(*back.findChild("BotonVolverIcon"))
        .anchor({0.5f, 0.5f})
        .pivot({0.5f, 0.5f})
        .position(0, 0);
    const float k = textScaleOf(c.e);
    const bool wide = k > 1;
    // The index counts for larger text and the literal place for plain text. The plain chips run
    // 146 to 372, 388 to 670, 686 to 862 and 878 to 1058, with 16 between neighbours.
    auto place = [k](int i, ChipPlace plain) { return chipPlace(i, k, plain); };
    c.config->objetoNumeroNivelJuego =
        chip(c, bar, "ChipNivel", place(0, {146, 0, 226}), wide, "", "");
    c.score->tiempoEnJuego =
        chip(c, bar, "ChipReloj", place(1, {388, 0, 282}), wide, "ballgame/clock", "00 : 00");
    c.score->countDownText = chip(c, bar, "ChipBolas", place(2, {686, 0, 176}), wide,
                                  "ballgame/target", std::to_string(c.level.numeroBubbles));
    // Score and config share one text object for the balls, which starts at the level's
    // numeroBubbles.
    c.config->numeroBubblesMarcador = c.score->countDownText;
    c.score->pointText =
        chip(c, bar, "ChipMonedas", place(3, {878, 0, 180}), wide, "ballgame/coin", "0");
}

// The question stands in the world, over the drop opening, so that the wings fly onto it and
// the balls come out from behind it.
void buildQuestion(LevelContext& c) {
    // The y is a canvas position counted from the top, and barGrowth moves the card down by as
    // much as the top bar has grown. With no growth the card covers 156 to 406, below the chips
    // that end at 128.
    const engine::Vec3 centre = c.view.worldAt(540, 281 + c.view.barGrowth(), -2);
    // Sizes below are written in canvas units and divided by k to become world units. If a world
    // unit were 100 canvas units, the 1000 by 250 card would be 10 by 2.5.
    const float k = c.view.canvasPerWorld();
    GameObject& frame = c.e.createObject("MarcoPregunta");
    frame.transform().localPosition = centre;
    auto& sheet = frame.addComponent<engine::world::SpriteRenderer>();
    sheet.color = style::kSheet;
    sheet.size = {1000 / k, 250 / k};
    sheet.cornerRadius = 48 / k;
    sheet.sortingOrder = 30;
    auto text = [&](const std::string& name, float y, float size,
                    engine::Color color) -> GameObject& {
        GameObject& o = c.e.createObject(name, &frame);
        // Position is relative to the card's centre, with y upwards. The small step in z and the
        // sorting order of 31 against the card's 30 keep the text in front.
        o.transform().localPosition = {0, y / k, -0.01f};
        auto& t = o.addComponent<engine::world::WorldText>();
        t.fontSize = size / k;
        // The height of 2.2 font sizes leaves room for a wrapped second line.
        t.size = {920 / k, (size * 2.2f) / k};
        t.color = color;
        t.bold = true;
        t.wrap = true;
        t.sortingOrder = 31;
        return o;
    };
    // The card is drawn in the world, out of the canvas's reach: its small line follows the
    // reading settings here.
    const auto* ui = c.e.services().get<engine::ui::UiSystem>();
    const bool sharp = ui && ui->readability().highContrast;
    const float titleSize = 34 * textScaleOf(c.e);
    // The title moves down by half of its growth, so its upper edge stays put. At scale 1.5 the
    // size is 51 and y is 83.5; 83.5 + 25.5 gives the same 109 as 92 + 17 with plain text.
    c.config->objetoTituloCategoria = text("TituloCategoria", 92 - (titleSize - 34) / 2, titleSize,
                                           sharp ? style::kInk : style::kMuted);
    c.driver->displayText = text(names::kTextoPregunta, -22, 66, style::kInk);
}

// Describes one power-up button. `x` is the canvas x of its centre, and `press` is both the method
// to call and the key that decides which fields of magics receive the button's parts.
struct PowerButton {
    const char* name;
    const char* label;
    const char* sprite;
    float x;
    void (magics::*press)();
};

void buildPowerButton(LevelContext& c, GameObject& bar, const PowerButton& p,
                      std::vector<engine::Ref<GameObject>>& glows) {
    GameObject& glow = w::panel(c.e, std::string(p.name) + "Brillo", bar, style::kGold, 70);
    shape(glow).anchor({0, 0}).pivot({0.5f, 0.5f}).size(280, 250).position(p.x, 1920 - kPowerRow);
    // Starts almost transparent and inactive; controladorResplandorInicial gets it through
    // `glows`.
    glow.addComponent<engine::ui::CanvasGroup>().alpha = 0.01f;
    glow.setActive(false);
    glows.emplace_back(glow);

    // Copied out of `c` and `p` because the handler outlives both: `p` is an element of a local
    // array in buildPowerBar. The powers component has to live as long as the button, which calls
    // it directly.
    magics* powers = c.powers;
    auto press = p.press;
    GameObject& frame = w::button(c.e, p.name, bar, "", "", style::kGlassStrong, style::kWhite,
                                  [powers, press] { (powers->*press)(); });
    // Larger text: the name under the icon gets a line of its size; the level never changes it.
    const float k = textScaleOf(c.e);
    // The label starts 150 from the top, below the icon that ends at 138, and keeps 8 under it.
    // Larger text adds a line of 1.3 font sizes: at scale 1.5 that is 158 + 62.4 = 220.4, against
    // 210 for plain text.
    const float frameHeight = k > 1 ? 150 + 8 + 1.3f * 32 * k : 210;
    shape(frame)
        .anchor({0, 0})
        .pivot({0.5f, 0.5f})
        .size(k > 1 ? 288 : 240, frameHeight)
        .position(p.x, 1920 - kPowerRow);
    frame.getComponent<engine::ui::Image>()->cornerRadius = 60;
    GameObject& icon = w::picture(c.e, std::string(p.name) + "Icono", frame, p.sprite);
    shape(icon).anchor({0.5f, 1}).pivot({0.5f, 1}).size(120, 120).position(0, -18);
    engine::ui::Text& name = w::label(c.e, std::string(p.name) + "Nombre", frame,
                                      c.texts.label(p.label), 32, style::kWhite, true);
    const float side = k > 1 ? 6 : 10;
    engine::ui::stretch(name.gameObject(), {side, 150, side, 8});
    GameObject& circle = w::panel(c.e, std::string(p.name) + "Circulo", frame, style::kRed, 34);
    // Sits on the frame's upper right corner, with its centre 18 inside both edges. A radius of 34
    // on a side of 68 makes it round.
    shape(circle).anchor({1, 1}).pivot({0.5f, 0.5f}).size(68, 68).position(-18, -18);
    engine::ui::Text& count =
        w::label(c.e, std::string(p.name) + "Cantidad", circle, "0", 38, style::kWhite, true);
    magics& m = *c.powers;
    const std::string sprite = p.sprite;
    // Gives each power its icon, frame, badge, count and two sprite names. The grey sprite is the
    // normal name plus "_grey", so "ballgame/power_magnet" needs a "ballgame/power_magnet_grey"
    // beside it. The last branch takes every other method as the wings, so a fourth power needs a
    // branch of its own.
    if (p.press == &magics::ComodinRelojArena) {
        m.objetoIconoReloj = icon;
        m.objetoCuadroReloj = frame;
        m.objetoCirculoReloj = circle;
        m.relojArenaNormal = sprite;
        m.relojArenaGris = sprite + "_grey";
        m.numberSandsObject = count.gameObject();
    } else if (p.press == &magics::ComodinIman) {
        m.imanIcon = icon;
        m.cuadroIman = frame;
        m.circuloIman = circle;
        m.imanNormal = sprite;
        m.imanGris = sprite + "_grey";
        m.numberMagnetsObject = count.gameObject();
    } else {
        m.alaIcon = icon;
        m.cuadroAla = frame;
        m.circuloAlas = circle;
        m.alaNormal = sprite;
        m.alaArenaGris = sprite + "_grey";
        m.numberWingObject = count.gameObject();
    }
}

void buildPowerBar(LevelContext& c) {
    GameObject& bar = engine::ui::createUiObject(c.e, "BarraPoderes", *c.canvas);
    engine::ui::stretch(bar);
    const PowerButton buttons[] = {
        {"BotonReloj", "hourglass", "ballgame/power_hourglass", 240, &magics::ComodinRelojArena},
        {"BotonIman", "magnet", "ballgame/power_magnet", 540, &magics::ComodinIman},
        {"BotonAlas", "wings", "ballgame/power_wings", 840, &magics::ComodinAlas}};
    GameObject& glowHolder = c.e.createObject(names::kControladorResplandores);
    auto& glow = glowHolder.addComponent<controladorResplandorInicial>();
    for (const PowerButton& b : buttons) {
        // Glows are appended in the order of the array: hourglass, magnet, wings.
        buildPowerButton(c, bar, b, glow.resplandores);
    }
    // The effects start from the buttons: world points under them.
    controlEfectos& fx = *c.effects;
    const std::pair<const char*, float> anchors[] = {
        {"AnclaReloj", 240}, {"AnclaIman", 540}, {"AnclaAlas", 840}};
    for (const auto& [name, x] : anchors) {
        // The x also chooses the field: 240 is under 300 and goes to cuadroTiempo, 540 is under
        // 600 and goes to cuadroIman, 840 goes to cuadroAlas. Moving a column means changing it in
        // both arrays and checking these limits.
        GameObject& anchor = c.e.createObject(name);
        anchor.transform().localPosition = c.view.worldAt(x, kPowerRow);
        (x < 300 ? fx.cuadroTiempo : x < 600 ? fx.cuadroIman : fx.cuadroAlas) = anchor;
    }
}

void buildHourglass(LevelContext& c) {
    // Turns world heights into canvas ones, so the ice covers the container from 0.3 world units
    // above the limit line down to the floor. Canvas y grows downwards, which makes bottom - top
    // the positive height.
    const float top = c.view.canvasY(style::kLimitLine + 0.3f);
    const float bottom = c.view.canvasY(style::kFloor);
    GameObject& ice = w::panel(c.e, "EfectoReloj", *c.canvas, style::kIce, 60);
    shape(ice)
        .anchor({0.5f, 1})
        .pivot({0.5f, 1})
        .size(2 * style::kContainerHalfWidth * c.view.canvasPerWorld(), bottom - top)
        .position(0, -top);
    // Hidden until needed; the effects component holds it as its model for the hourglass.
    ice.setActive(false);
    c.effects->efectoTiempoModelo = ice;
    engine::ui::Text& countdown =
        w::label(c.e, "CuentaAtras", *c.canvas, "", 360, style::kCountdownPale, true);
    countdown.outline = engine::Color::hex(0x1E1446, 0.6f);
    c.powers->textoGiganteReloj = countdown.gameObject();
}

} // namespace

float topBarGrowth(float textScale) {
    // The larger layout adds one row of chips, so the growth is 112 at any scale above 1, since
    // chip height doesn't scale. The test must agree with the one in chipPlace, or the bar and
    // what stands below it would be laid out for different row counts.
    return textScale > 1 ? kRowPitch : 0;
}

// Expects the canvas, the view and the config, score, driver, powers and effects components to be
// set in `c` already; the builders use them without checking.
void buildHud(LevelContext& c) {
    buildHourglass(c);
    buildTopBar(c);
    buildQuestion(c);
    buildPowerBar(c);
}

} // namespace ballgame::levelparts
