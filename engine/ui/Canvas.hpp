#pragma once

#include "engine/Component.hpp"

namespace engine::ui {

// Root of a UI tree. Its rectangle is always the whole 1080 x 1920 canvas, whatever its own rect
// transform says. A Canvas below another one is an ordinary object of the outer tree.
class Canvas : public ComponentOf<Canvas> {
public:
    // Higher orders draw later (over lower ones) and are hit first.
    int sortingOrder = 0;
};

} // namespace engine::ui
