/*
 * Adds the family mode control to the menu: a round shield button, a ring around it that can fill,
 * a small mark on its corner and two hints beside it. buildFamilySwitch creates the pieces and
 * hands them to the FamilyModeSwitch on the button, which works them from then on.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/FamilyModeSwitch.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// Button, ring and hints are all placed from this size together with kInset and kTop, so changing
// one value moves the whole group.
constexpr float kSize = 124;
constexpr float kInset = 28;
// Under the games-catalogue button, clear of the menu's stickers.
constexpr float kTop = 300;

// The pill starts at 28 + 124 + 18 = 170, 18 to the right of the button. Dropping it by 14 centres
// its height of 96 on the button's 124.
GameObject& hint(Context& c, GameObject& menu, const std::string& name, const char* label) {
    GameObject& pill = w::panel(c.engine, name, menu, style::kCard, 36);
    shape(pill).at({0, 1}, {kInset + kSize + 18, -kTop - 14}, {640, 96}).pivot({0, 1});
    engine::ui::Text& text =
        w::localisedText(c.engine, name + "Text", pill, c.text(label), {34, style::kInk, true});
    shape(text.gameObject()).stretch({24, 8, 24, 8});
    return pill;
}

} // namespace

void buildFamilySwitch(Context& c, GameObject& menu) {
    GameObject& ring = w::disc(c.engine, "FamilyHoldRing", menu, style::kAccent, kSize + 20);
    // Centred on the button: x = 28 + 62 = 90, y = -300 - 62 = -362. With a diameter of 144 it
    // shows 10 beyond the button on every side.
    shape(ring).anchor({0, 1}).pivot({0.5f, 0.5f}).position(kInset + kSize / 2, -kTop - kSize / 2);
    auto* fill = ring.getComponent<engine::ui::Image>();
    // Starts empty, at a fill of 0.
    fill->setFilled(engine::render::FillMethod::Radial360, 0);
    fill->raycastTarget = false;
    GameObject& button = w::iconButton(c.engine, "FamilyButton", menu, "shield",
                                       style::kGlassStrong, engine::Color::white(), kSize, c.click);
    button.findChild("FamilyButtonIcon")->rect().sizeDelta = {kSize * 0.62f, kSize * 0.62f};
    shape(button).anchor({0, 1}).pivot({0, 1}).position(kInset, -kTop);
    GameObject& mark = w::disc(c.engine, "FamilyOnMark", button, style::kLightOn, 34);
    shape(mark).anchor({1, 1}).pivot({1, 1}).position(0, 0);
    auto& family = button.addComponent<FamilyModeSwitch>();
    family.boton = button;
    family.anilloRelleno = ring;
    family.marcaActiva = mark;
    // The two hints share one spot, so only one should be visible at a time.
    family.avisoActivar = hint(c, menu, "FamilyHintOn", "familyHoldOn");
    family.avisoDesactivar = hint(c, menu, "FamilyHintOff", "familyHoldOff");
}

} // namespace party::scene
