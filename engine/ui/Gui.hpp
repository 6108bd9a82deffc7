#pragma once

#include "engine/Engine.hpp"

namespace engine::ui {

// Immediate-mode controls for onGui, placed in fractions of the screen (0..1, origin top left),
// worked out from the Input service alone: they do not see the canvas and the canvas does not
// see them.
class Gui {
public:
    explicit Gui(Engine& engine) : engine_(engine) {}

    // True in the frame the pointer is released inside after being pressed inside.
    bool button(float x, float y, float w, float h) const;

private:
    Engine& engine_;
};

} // namespace engine::ui
