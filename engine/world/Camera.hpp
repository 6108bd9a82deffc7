#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace engine::world {

// An orthographic camera looking at the world along Z, from its object's X and Y (its rotation
// is not used). It shows what lies within orthographicSize above and below it, and as much to the
// sides as the 1080 x 1920 canvas is wide; the world fills the canvas, which the window shows
// letterboxed, so the world shows the same on every window. Canvas units are the canvas's own
// (origin top left, y down); screen points are window pixels.
class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5; // world units from the centre to the top edge
    Color backgroundColor = Color::hex(0x1B2440);
    bool clearBackground = true; // fill the canvas with backgroundColor under the world

    // The camera that draws and takes touches: the first active, enabled one tagged
    // "MainCamera", else the first active, enabled one; null when there is none.
    static Camera* main(const Engine& engine);

    Vec2 position() const;
    float canvasUnitsPerWorldUnit() const;
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 canvasToWorld(Vec2 canvas) const;
    // Through the letterboxed canvas of a window of that size.
    Vec2 screenToWorld(Vec2 screen, int windowWidth, int windowHeight) const;
    Vec2 worldToScreen(Vec2 world, int windowWidth, int windowHeight) const;
    // Half the width and half the height of what it shows, in world units.
    Vec2 halfExtents() const;
};

} // namespace engine::world
