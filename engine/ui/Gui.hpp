#pragma once

#include "engine/Engine.hpp"
#include "engine/render/DrawList.hpp"

#include <vector>

namespace engine::ui {

// Immediate-mode controls for onGui, placed in fractions of the screen (0..1, origin top left),
// worked out from the Input service alone: they do not see the canvas and the canvas does not
// see them.
class Gui {
public:
    // A button asked for in the latest frame, in canvas units, with the canvas object that shows
    // it (null when nothing does).
    struct Area {
        render::RectF rect;
        Ref<GameObject> drawn;
    };

    explicit Gui(Engine& engine) : engine_(engine) {}

    // True in the frame the pointer is released inside after being pressed inside. `drawn` is
    // the canvas object a player sees there: high contrast treats it as a control, and checks
    // of the layout hold the area to it.
    bool button(float x, float y, float w, float h, GameObject* drawn = nullptr);

    // The buttons asked for in this frame's immediate-mode pass (none when it asked for none).
    std::vector<Area> shown() const;
    bool shows(const GameObject& object) const;

private:
    Engine& engine_;
    long frame_ = -1;
    std::vector<Area> areas_;
};

} // namespace engine::ui
