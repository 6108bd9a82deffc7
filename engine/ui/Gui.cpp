/*
 * Each button call records its area under the current frame number and answers from the Input
 * service alone. The list is emptied by the first call of a new frame, so the queries compare the
 * stored frame with the clock before using it.
 */
#include "engine/ui/Gui.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/Placement.hpp"

#include <algorithm>

namespace engine::ui {

bool Gui::button(float x, float y, float w, float h, GameObject* drawn) {
    const render::RectF area{x * kCanvasWidth, y * kCanvasHeight, w * kCanvasWidth,
                             h * kCanvasHeight};
    const long now = engine_.time().frameCount;
    if (now != frame_) {
        areas_.clear();
        frame_ = now;
    }
    // Recorded before the input check, so the area is listed even without an Input service.
    areas_.push_back({area, Ref<GameObject>(drawn)});
    const input::Input* input = engine_.services().get<input::Input>();
    if (!input || !input->pointerReleasedThisFrame()) {
        return false;
    }
    return area.contains(input->pressPosition()) && area.contains(input->releasePosition());
}

std::vector<Gui::Area> Gui::shown() const {
    // After a frame without button calls, areas_ still holds older entries.
    return frame_ == engine_.time().frameCount ? areas_ : std::vector<Area>();
}

bool Gui::shows(const GameObject& object) const {
    return frame_ == engine_.time().frameCount &&
           std::any_of(areas_.begin(), areas_.end(),
                       [&](const Area& a) { return a.drawn.get() == &object; });
}

} // namespace engine::ui
