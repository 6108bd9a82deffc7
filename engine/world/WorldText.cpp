#include "engine/world/WorldText.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/WorldPainter.hpp"

#include <cmath>

namespace engine::world {

void WorldText::draw(WorldPainter& painter) const {
    if (text.empty() || color.a <= 0) {
        return;
    }
    const WorldPose pose = WorldPose::of(gameObject());
    render::TextDraw drawn;
    drawn.text = text;
    // Text does not stretch: it takes the smaller scale, as a uniform scale would.
    drawn.fontSize = fontSize * painter.unitsPerWorldUnit() *
                     std::min(std::abs(pose.scale.x), std::abs(pose.scale.y));
    drawn.color = color;
    drawn.hAlign = hAlign;
    drawn.vAlign = vAlign;
    drawn.wrap = wrap;
    drawn.bold = bold;
    drawn.outline = outline;
    if (!(drawn.fontSize >= 1)) {
        return; // too small to read, or broken
    }
    render::DrawCommand command;
    command.rect = painter.rectAt(pose.position, Vec2::scale(size, pose.scale));
    command.rotation = WorldPainter::screenRotation(pose.rotation);
    command.what = std::move(drawn);
    painter.add(sortingOrder, pose.z, std::move(command));
}

} // namespace engine::world
