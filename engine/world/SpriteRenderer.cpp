/*
 * Draws one sprite or plain rectangle per component: the object's world pose is turned into a
 * canvas rectangle, mirroring flags and a rotation, and the result goes to the painter for
 * sorting.
 */
#include "engine/world/SpriteRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/WorldPainter.hpp"

#include <cmath>

namespace engine::world {

void SpriteRenderer::draw(WorldPainter& painter) const {
    if (color.a <= 0) {
        return;
    }
    const WorldPose pose = WorldPose::of(gameObject());
    render::ImageDraw image;
    image.sprite = sprite;
    image.color = color;
    // Scaled by the smaller axis, so a scale of 2 by 1 leaves the corner radius as it was.
    image.cornerRadius = cornerRadius * painter.unitsPerWorldUnit() *
                         std::min(std::abs(pose.scale.x), std::abs(pose.scale.y));
    image.preserveAspect = preserveAspect;
    // Flag and negative scale cancel out when both are set. The sign has to be read here because
    // rectAt() keeps only absolute sizes.
    image.flipX = flipX != (pose.scale.x < 0);
    image.flipY = flipY != (pose.scale.y < 0);
    render::DrawCommand command;
    command.rect = painter.rectAt(pose.position, Vec2::scale(size, pose.scale));
    // A plain disc looks the same at any angle: drawn unturned it is cheaper and crisper.
    const bool disc = sprite.empty() && std::abs(command.rect.w - command.rect.h) < 0.5f &&
                      2 * image.cornerRadius >= command.rect.w - 0.5f;
    command.rotation = disc ? 0 : WorldPainter::screenRotation(pose.rotation);
    command.what = std::move(image);
    painter.add(sortingOrder, pose.z, std::move(command));
}

} // namespace engine::world
