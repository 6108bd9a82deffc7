#pragma once

#include "engine/render/CanvasMapping.hpp"
#include "engine/render/GeometryBatch.hpp"
#include "engine/render/ImagePainter.hpp"
#include "engine/render/TextRenderer.hpp"

namespace engine::render {

// Draws one command of a draw list through a canvas mapping.
class CommandPainter {
public:
    CommandPainter(SpriteLibrary& sprites, CornerTextures& corners, TextRenderer& text,
                   ScratchTarget& scratch)
        : images_(sprites, corners), text_(text), batch_(scratch) {}

    // Returns the number of geometry calls it made.
    int paint(SDL_Renderer* renderer, const DrawCommand& command, const CanvasMapping& mapping);

private:
    int paintText(SDL_Renderer* renderer, const TextDraw& text, RectF rect, float scale,
                  float degrees);

    ImagePainter images_;
    TextRenderer& text_;
    GeometryBatch batch_;
};

} // namespace engine::render
