#pragma once

#include "engine/Engine.hpp"
#include "engine/render/DrawList.hpp"

#include <optional>

namespace engine::world {

// Turns the world into draw commands, under the canvas, through the main camera.
class WorldDrawing {
public:
    // The camera's background, then every drawable; nothing without a camera.
    static void collect(const Engine& engine, render::DrawList& list);
    // Where an object shows on the canvas (canvas units): the box its drawables (its own and its
    // children's) cover, or else its collider's; nothing when it is inactive or not in the world.
    static std::optional<render::RectF> screenRect(const GameObject& object);
};

} // namespace engine::world
