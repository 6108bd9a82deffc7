#pragma once

#include "engine/Engine.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "party/Localised.hpp"

#include <array>
#include <string>

// The pieces the party scene is made of, each a small object tree under a parent. Positions and
// sizes are set by the caller (engine::ui::shape) unless a helper says otherwise.
namespace party::widgets {

using engine::Color;
using engine::GameObject;

// A rounded rectangle of one colour.
GameObject& panel(engine::Engine& e, const std::string& name, GameObject& parent, Color color,
                  float radius);
// A circle of `diameter`.
GameObject& disc(engine::Engine& e, const std::string& name, GameObject& parent, Color color,
                 float diameter);
// A sprite of assets/sprites, tinted, keeping its aspect.
GameObject& picture(engine::Engine& e, const std::string& name, GameObject& parent,
                    const std::string& sprite, Color tint = Color::white());

struct TextStyle {
    float size = 44;
    Color color = Color::white();
    bool bold = false;
    engine::ui::TextAlignment alignment = engine::ui::TextAlignment::MiddleCenter;
    // Shrinks to fit its box, down to the smallest size the game draws.
    bool fit = true;
};

engine::ui::Text& text(engine::Engine& e, const std::string& name, GameObject& parent,
                       const std::string& content, const TextStyle& style);
// A text that shows the stored language's variant and follows every change of it.
engine::ui::Text& localisedText(engine::Engine& e, const std::string& name, GameObject& parent,
                                const Localised& variants, const TextStyle& style);

struct ButtonLook {
    Color fill;
    TextStyle label;
    float radius = 75;
    // Drawn beside the label when set; tinted with `iconTint`.
    std::string icon = {};
    Color iconTint = Color::white();
    float iconSize = 76;
    // The icon goes after the label ("Next ›") rather than before it.
    bool iconAfter = false;
    // Keeps the label centred on the button, leaving the icon's room on both sides (wide buttons);
    // otherwise the label takes all the room the icon leaves (narrow ones, long words).
    bool centred = false;
};

// Lets `screen` make room for larger text (see engine::ui::TextFlow), scrolling within
// `viewport` when it grows past it.
void flowsWithText(GameObject& screen, GameObject& viewport);

// Makes `object` a button that presses in and plays `click` on the object tagged "Sound" before
// the handlers added later run.
engine::ui::Button& makeButton(engine::Engine& e, GameObject& object,
                               const engine::audio::ClipPtr& click);
// A rounded button with a localised label (and an icon). Each click plays `click` on the
// object tagged "Sound" before the handlers added later run.
GameObject& labelledButton(engine::Engine& e, const std::string& name, GameObject& parent,
                           const Localised& label, const ButtonLook& look,
                           const engine::audio::ClipPtr& click);
// A round button with nothing on it yet.
GameObject& roundButton(engine::Engine& e, const std::string& name, GameObject& parent, Color fill,
                        float diameter, const engine::audio::ClipPtr& click);
// A round button showing one sprite.
GameObject& iconButton(engine::Engine& e, const std::string& name, GameObject& parent,
                       const std::string& sprite, Color fill, Color tint, float diameter,
                       const engine::audio::ClipPtr& click);

// Calls target.*operation on a click for as long as the target lives; copies of the button made
// with its target's tree call their own copy of the target.
template <class T>
void onClick(GameObject& button, T& target, void (T::*operation)()) {
    engine::Ref<T> ref(target);
    button.getComponent<engine::ui::Button>()->addListener([ref, operation] {
        if (T* t = ref.get()) {
            (t->*operation)();
        }
    });
}

// Three star pictures side by side, named Star1..Star3, in a row of `starSize` cells.
std::array<GameObject*, 3> starRow(engine::Engine& e, const std::string& name, GameObject& parent,
                                   float starSize, float gap, Color unearned);

// A rounded track with a fill that grows from the left; returns the fill object (its Image's
// fillAmount is the bar's value).
GameObject& progressBar(engine::Engine& e, const std::string& name, GameObject& parent, Color track,
                        Color fill, float height);

} // namespace party::widgets
