#pragma once

#include "engine/Engine.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine::ui {

// Puts what the canvas needs into the engine's services: Input (unless there is one already),
// UiSystem (also as the input::PointerHandler
// and input::KeyboardHandler), Gui, and an input::InputStage that becomes the
// engine's input stage. The render stage still has to call layout, runGui and collect.
UiSystem& installUi(Engine& engine);

} // namespace engine::ui
