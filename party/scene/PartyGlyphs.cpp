/*
 * Draws small icons out of rounded panels, with no picture files. The share and plus icons are
 * made of `line` bars, the first with discs on top, and the card pair comes from two calls of
 * `cardBack`. Every measure is a fraction of the given side or card width, so an icon keeps its
 * proportions at any size.
 */
#include "party/scene/PartyGlyphs.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/scene/PartyWidgets.hpp"

#include <cmath>
#include <numbers>

namespace party::widgets {

namespace {

using engine::Vec2;
using engine::ui::shape;

GameObject& bare(engine::Engine& e, const std::string& name, GameObject& parent, Color color,
                 float radius) {
    GameObject& o = panel(e, name, parent, color, radius);
    // The shapes are decoration: a press should reach the control they sit on.
    o.getComponent<engine::ui::Image>()->raycastTarget = false;
    return o;
}

// A line of `thickness` from a to b (centre coordinates).
void line(engine::Engine& e, GameObject& parent, Vec2 a, Vec2 b, float thickness, Color color) {
    const Vec2 d = b - a;
    GameObject& bar = bare(e, "Line", parent, color, thickness / 2);
    // The bar is made level, as long as the distance from a to b, centred between them and then
    // turned. From (0, -42) to (0, 42) it is 84 long and turned by 90 degrees. The radius of half
    // the thickness rounds its ends.
    shape(bar).at({0.5f, 0.5f}, (a + b) * 0.5f, {std::hypot(d.x, d.y), thickness});
    bar.transform().localRotation =
        static_cast<float>(std::atan2(d.y, d.x) * 180 / std::numbers::pi);
}

void cardBack(engine::Engine& e, GameObject& parent, const std::string& name, Vec2 at, float w,
              float degrees) {
    const float h = w * 1.32f;
    GameObject& rim = bare(e, name, parent, Color::white(), w * 0.16f);
    shape(rim).at({0.5f, 0.5f}, at, {w, h});
    rim.transform().localRotation = degrees;
    // Back, emblem and core are nested inside the rim, so turning the rim turns the whole card.
    GameObject& back = bare(e, "Back", rim, Color::hex(0xFF4F81), w * 0.11f);
    engine::ui::stretch(back, {w * 0.08f, w * 0.08f, w * 0.08f, w * 0.08f});
    // A radius of half the side makes a circle: 0.2 of 0.4 here, and 0.11 of 0.22 for the core.
    GameObject& emblem = bare(e, "Emblem", back, Color::hex(0xFFD23F), w * 0.2f);
    shape(emblem).size(w * 0.4f, w * 0.4f);
    GameObject& core = bare(e, "Core", emblem, Color::hex(0xD93468), w * 0.11f);
    shape(core).size(w * 0.22f, w * 0.22f);
}

} // namespace

GameObject& shareGlyph(engine::Engine& e, const std::string& name, GameObject& parent, float side,
                       Color ink) {
    GameObject& glyph = engine::ui::createUiObject(e, name, parent);
    shape(glyph).size(side, side);
    // For a side of 100 the discs sit at (22, 27), (-24, 0) and (22, -27), each 32 across, so the
    // outermost edge is 43 from the middle and stays inside the 50 available.
    const Vec2 top{0.22f * side, 0.27f * side};
    const Vec2 left{-0.24f * side, 0};
    const Vec2 bottom{0.22f * side, -0.27f * side};
    line(e, glyph, left, top, 0.1f * side, ink);
    line(e, glyph, left, bottom, 0.1f * side, ink);
    for (Vec2 at : {top, left, bottom}) {
        GameObject& dot = bare(e, "Dot", glyph, ink, 0.16f * side);
        shape(dot).at({0.5f, 0.5f}, at, {0.32f * side, 0.32f * side});
    }
    return glyph;
}

GameObject& cardPairGlyph(engine::Engine& e, const std::string& name, GameObject& parent,
                          float side) {
    GameObject& glyph = engine::ui::createUiObject(e, name, parent);
    shape(glyph).size(side, side);
    const float w = side * 0.56f;
    // The centres are 0.28 of the side apart, half a card's width, so the cards overlap. They lean
    // opposite ways, by 14 and -10 degrees.
    cardBack(e, glyph, "CardBehind", {-0.14f * side, 0.02f * side}, w, 14);
    cardBack(e, glyph, "CardFront", {0.14f * side, -0.02f * side}, w, -10);
    return glyph;
}

GameObject& plusGlyph(engine::Engine& e, const std::string& name, GameObject& parent, float side,
                      Color ink) {
    GameObject& glyph = engine::ui::createUiObject(e, name, parent);
    shape(glyph).size(side, side);
    // Each bar spans 0.84 of the side, which leaves a margin of 0.08 at both ends.
    const float half = 0.42f * side;
    line(e, glyph, {-half, 0}, {half, 0}, 0.16f * side, ink);
    line(e, glyph, {0, -half}, {0, half}, 0.16f * side, ink);
    return glyph;
}

} // namespace party::widgets
