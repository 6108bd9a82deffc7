#pragma once

#include "engine/math/Vec2.hpp"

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

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, BackDown, BackUp, Quit>;

} // namespace engine::input
