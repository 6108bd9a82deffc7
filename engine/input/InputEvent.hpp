#pragma once

#include "engine/math/Vec2.hpp"

#include <string>
#include <variant>

namespace engine::input {

// Positions are canvas units (1080 x 1920 reference), origin top left, y down.
struct PointerDown {
    Vec2 pos;
};
struct PointerMove {
    Vec2 pos;
};
struct PointerUp {
    Vec2 pos;
};
// dy > 0: the wheel turned away from the user (towards the top of a list), as SDL reports it.
struct Wheel {
    float dy = 0;
};
struct BackDown {};
struct BackUp {};
// The window was closed.
struct Quit {};
// Text the keyboard or an input method committed, UTF-8 as the platform gave it.
struct TextTyped {
    std::string text;
};
// What an input method is still composing (not yet committed); empty when the composition ends.
struct TextComposing {
    std::string text;
};
// The keys that edit a text; the back key (Escape on a desktop) stays BackDown/BackUp.
enum class EditKey { Backspace, Return };
struct EditKeyDown {
    EditKey key = EditKey::Backspace;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, BackDown, BackUp, Quit,
                                TextTyped, TextComposing, EditKeyDown>;

} // namespace engine::input
