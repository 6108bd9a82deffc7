#pragma once

namespace engine::world {

class WorldPainter;

// A component that shows in the world (sprites, texts, particles) derives from this too. The
// world's collection walks the active objects in hierarchy order and asks each active, enabled
// drawable to add its commands.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual void draw(WorldPainter& painter) const = 0;
};

} // namespace engine::world
