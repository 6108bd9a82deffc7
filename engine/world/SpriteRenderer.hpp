#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/world/WorldDrawable.hpp"

#include <string>

namespace engine::world {

// A picture in the world, centred on its object, turned and scaled with it (a negative scale
// mirrors it, as flipX / flipY do).
class SpriteRenderer : public ComponentOf<SpriteRenderer>, public WorldDrawable {
public:
    std::string sprite;           // name in the sprite library; empty: plain colour
    Color color = Color::white(); // tint, alpha included
    Vec2 size{1, 1};              // world units at scale 1
    float cornerRadius = 0;       // world units, plain colour only: size / 2 makes a disc
    bool preserveAspect = false;
    int sortingOrder = 0; // higher draws over lower, whatever the depth
    bool flipX = false;
    bool flipY = false;

    void draw(WorldPainter& painter) const override;
};

} // namespace engine::world
