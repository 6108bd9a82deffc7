#pragma once

#include "engine/math/Vec2.hpp"
#include "engine/ui/AnimatorController.hpp"

#include <memory>

namespace engine::ui {

// Ready-made controllers for the usual UI motions.

// "Open": scale 0 -> 1.05 -> 1 and alpha 0 -> 1 in 0.3 s; "Close": scale and alpha to 0 in
// 0.25 s. Bool "Open" (true at first) switches between them; it starts in "Open". Alpha needs a
// CanvasGroup on the object.
std::shared_ptr<const AnimatorController> popupController();

// "Normal", and "Pressed" (scale 1 -> 0.92 -> 1 in 0.15 s) on trigger "Pressed", back to "Normal"
// when it ends; a press during "Pressed" starts it again.
std::shared_ptr<const AnimatorController> buttonController();

// "Open" slides anchoredPosition from `hidden` to `shown`, "Close" back, over `seconds`; bool
// "Open" (true at first) switches between them; it starts in "Open".
std::shared_ptr<const AnimatorController> panelSlideController(Vec2 shown, Vec2 hidden,
                                                               float seconds = 0.35f);

} // namespace engine::ui
