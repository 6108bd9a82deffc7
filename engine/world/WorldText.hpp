#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/world/WorldDrawable.hpp"

#include <string>

namespace engine::world {

// Text standing in the world (emoji included), in a box centred on its object, turned and scaled
// with it.
class WorldText : public ComponentOf<WorldText>, public WorldDrawable {
public:
    std::string text;
    float fontSize = 0.4f; // world units
    Color color = Color::white();
    Vec2 size{4, 1}; // the box, world units at scale 1
    render::HAlign hAlign = render::HAlign::Center;
    render::VAlign vAlign = render::VAlign::Middle;
    bool wrap = false;
    bool bold = false;
    Color outline = Color::clear();
    int sortingOrder = 0;

    void draw(WorldPainter& painter) const override;
};

} // namespace engine::world
