#pragma once

#include "engine/Engine.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <string>

// Building blocks of the ball game's canvas.
namespace ballgame::widgets {

engine::GameObject& panel(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                          engine::Color color, float radius);
engine::GameObject& picture(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                            const std::string& sprite);
engine::ui::Text& label(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                        const std::string& text, float size, engine::Color color, bool bold);
// A rounded button with a caption and an optional icon at its left.
engine::GameObject& button(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                           const std::string& caption, const std::string& icon, engine::Color color,
                           engine::Color ink, std::function<void()> onClick);

// A bold line of a popup sheet, across its width less 80, `top` below the sheet's top.
engine::ui::Text& sheetLine(engine::Engine& e, engine::GameObject& sheet, const std::string& name,
                            const std::string& text, float top, float height, float size,
                            engine::Color color);

// Shows `plain` with plain text and `larger` with larger text (on the text and every copy of it),
// so that a line of signs and figures breaks between its items rather than where it runs out
// of room.
void textForScale(engine::ui::Text& text, const std::string& plain, const std::string& larger);

} // namespace ballgame::widgets
