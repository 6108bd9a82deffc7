/*
 * Adds two round toggle buttons, for text size and for contrast, one above the other at the menu's
 * right edge. Both come from one helper, which stacks a lit and a dimmed disc on the button and
 * wires its click to a ReadingSwitch component. The builder then draws the symbols on top, and
 * hands the text-size switch a label for its current value.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"
#include "shell/ReadingSwitch.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// Beside the family-mode button's row, in the right margin, clear of the title below.
constexpr float kSize = 124;
constexpr float kInset = 28;
constexpr float kTop = 296;
constexpr float kGap = 10;

// The distance from the top is passed as a positive number and negated here. The second button
// gets 296 + 124 + 10 = 430, so it sits at (-28, -430) from the menu's top right corner.
GameObject& cornerSwitch(Context& c, GameObject& menu, const std::string& name, float top,
                         shell::ReadingSwitch::Setting setting) {
    GameObject& button = w::roundButton(c.engine, name, menu, style::kGlassStrong, kSize, c.click);
    shape(button).anchor({1, 1}).pivot({1, 1}).position(-kInset, -top);
    // Off, the button sits back; on, it is lit like a setting that is on.
    GameObject& on = w::disc(c.engine, name + "On", button, style::kRare, kSize);
    // The discs are as large as the button, so they stay out of raycasts and leave taps to it.
    on.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& off = w::disc(c.engine, name + "Off", button, style::kOffFill, kSize);
    off.getComponent<engine::ui::Image>()->raycastTarget = false;
    auto& control = button.addComponent<shell::ReadingSwitch>();
    control.setting = setting;
    control.offLook = off;
    w::onClick(button, control, &shell::ReadingSwitch::Conmuta);
    return button;
}

} // namespace

void buildReadingSwitches(Context& c, GameObject& menu) {
    GameObject& size =
        cornerSwitch(c, menu, "TextSizeButton", kTop, shell::ReadingSwitch::Setting::TextSize);
    engine::ui::Text& letters =
        w::text(c.engine, "TextSizeButtonLetters", size, "Aa", {58, style::kWhite, true});
    shape(letters.gameObject()).size(kSize, 60).position(0, 18);
    engine::ui::Text& value =
        w::text(c.engine, "TextSizeButtonValue", size, "", {28, style::kWhite, true});
    shape(value.gameObject()).size(kSize, 40).position(0, -34);
    // The label starts empty and is handed to the switch; the contrast button has no such label.
    size.getComponent<shell::ReadingSwitch>()->value = value;

    GameObject& contrast = cornerSwitch(c, menu, "ContrastButton", kTop + kSize + kGap,
                                        shell::ReadingSwitch::Setting::Contrast);
    // Half light, half dark: the usual sign for contrast.
    GameObject& light = w::disc(c.engine, "ContrastButtonLight", contrast, style::kWhite, 64);
    light.getComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject& dark = w::disc(c.engine, "ContrastButtonDark", light, style::kBackdrop, 52);
    auto* half = dark.getComponent<engine::ui::Image>();
    // Fills only half of the 52-unit disc, so the larger light disc shows through the other half.
    half->setFilled(engine::render::FillMethod::Horizontal, 0.5f, 0);
    half->raycastTarget = false;
}

} // namespace party::scene
