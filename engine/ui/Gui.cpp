#include "engine/ui/Gui.hpp"

#include "engine/input/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Placement.hpp"

namespace engine::ui {

bool Gui::button(float x, float y, float w, float h) const {
    const input::Input* input = engine_.services().get<input::Input>();
    if (!input || !input->pointerReleasedThisFrame()) {
        return false;
    }
    const render::RectF area{x * kCanvasWidth, y * kCanvasHeight, w * kCanvasWidth,
                             h * kCanvasHeight};
    return area.contains(input->pressPosition()) && area.contains(input->releasePosition());
}

} // namespace engine::ui
