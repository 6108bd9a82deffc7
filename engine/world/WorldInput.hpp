#pragma once

#include "engine/Engine.hpp"
#include "engine/Ref.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/world/WorldTouch.hpp"

namespace engine::world {

// The pointer for canvas and world: the canvas takes it first; a touch that comes down inside
// the canvas area and not on a canvas element that takes touches is cast through the main camera,
// and the collider hit (the nearest to the viewer) gets it. A disabled collider is not hit.
class WorldInput final : public input::PointerHandler {
public:
    explicit WorldInput(Engine& engine) : engine_(engine) {}

    // Puts itself in front of the canvas's pointer handling, once; returns it.
    static WorldInput& install(Engine& engine);

    void processPointer(const input::Input& input) override;

    // The collider a camera ray through this canvas point hits, canvas or not; null without a
    // camera, a physics world or a hit.
    static physics::Collider* pick(Engine& engine, Vec2 canvasPoint);
    // The collider a finger there would touch: as pick, but only inside the canvas area and not
    // on a canvas element that takes touches.
    static physics::Collider* touchable(Engine& engine, Vec2 canvasPoint);

private:
    void deliver(physics::Collider& collider, const WorldTouch& touch, bool begin);

    Engine& engine_;
    Ref<physics::Collider> touched_;
};

} // namespace engine::world
