#pragma once

#include "engine/Engine.hpp"
#include "engine/math/Vec2.hpp"

namespace shell {

// The scene's interface canvas object, found by its name "Canvas"; null when there is none.
engine::GameObject* findSceneCanvas(engine::Engine& engine);

// The size of the whole canvas, in canvas units.
engine::Vec2 fullCanvasSize();
// The size that overlays are stretched to: a canvas covers the whole canvas, whatever its own
// rectangle says; another object has its rectangle's size.
engine::Vec2 canvasSize(const engine::GameObject& canvasObject);

} // namespace shell
