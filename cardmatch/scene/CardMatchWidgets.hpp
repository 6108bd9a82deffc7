#pragma once

#include "cardmatch/CardTexts.hpp"
#include "cardmatch/GameManager.hpp"
#include "engine/Engine.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

// Building blocks of the card game's screens.
namespace PairFlip::widgets {

engine::GameObject& panel(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          engine::Color color, float radius);
// A sprite below assets/sprites, kept square, taking no taps.
engine::GameObject& picture(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                            const std::string& sprite);
engine::ui::Text& label(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                        const std::string& text, float size, engine::Color color, bool bold);
// A label in the player's language, following every change of it.
engine::ui::Text& label(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                        const Variants& text, float size, engine::Color color, bool bold);
// A tap target found by its name: a rounded panel with press feedback and a clip slot.
engine::GameObject& pillButton(engine::Engine& e, const std::string& name,
                               engine::GameObject& parent, const std::string& caption,
                               const std::string& icon, engine::Color color, engine::Color ink);
engine::GameObject& pillButton(engine::Engine& e, const std::string& name,
                               engine::GameObject& parent, const Variants& caption,
                               const std::string& icon, engine::Color color, engine::Color ink);
engine::GameObject& roundButton(engine::Engine& e, const std::string& name,
                                engine::GameObject& parent, const std::string& icon,
                                engine::Color color);
// The look of a card (rim, back, face and picture) inside `card`; the face shows `sprite`, or
// the back when it is empty. Returns the picture's image.
engine::ui::Image& cardLook(engine::Engine& e, engine::GameObject& card, const std::string& sprite);

// A press: the button dips and springs back.
AnimClip pressClip();
// A panel with a CanvasGroup fades in while its "Sheet" child pops up; and the way out.
AnimClip panelEnterClip();
AnimClip panelLeaveClip();
// A screen fades in as it becomes active.
AnimClip screenEnterClip();

} // namespace PairFlip::widgets
