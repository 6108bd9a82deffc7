#pragma once

#include "engine/render/CornerTextures.hpp"
#include "engine/render/GeometryBatch.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace engine::render {

// Turns an image command into pieces of texture and plain colour: sprites (nine-sliced when they
// have borders), rounded panels from the disc textures, fills cut out of either.
class ImagePainter {
public:
    ImagePainter(SpriteLibrary& sprites, CornerTextures& corners)
        : sprites_(sprites), corners_(corners) {}

    // Draws `image` in `rect` (output pixels) at `scale` output pixels per canvas unit, turned by
    // `degrees` about the rect's centre. Returns the number of geometry calls.
    int paint(SDL_Renderer* renderer, const ImageDraw& image, RectF rect, float scale,
              float degrees, GeometryBatch& batch);

private:
    SpriteLibrary& sprites_;
    CornerTextures& corners_;
};

} // namespace engine::render
