#pragma once

#include "engine/render/FillRegion.hpp"

#include <SDL.h>
#include <vector>

namespace engine::render {

// The triangles of one draw command, in output pixels: pieces of one texture (or plain colour)
// with one colour, turned about a pivot, sent to SDL_RenderGeometry together. Axis-aligned quads
// stay two triangles in the order the software renderer draws as plain rectangle copies. A turned
// picture made of one piece goes through SDL_RenderCopyExF instead, which the software renderer
// turns with smoothing.
class GeometryBatch {
public:
    void begin(SDL_Texture* texture, SDL_Color color, Vec2 pivot, float degrees);

    // A piece of the command: `dst` shows `uv` (0..1) of the texture, or plain colour.
    void addQuad(RectF dst, RectF uv, bool textured);
    // The part `polygon` (convex) of such a piece.
    void addPolygon(const Polygon& polygon, RectF dst, RectF uv, bool textured);

    // Draws what was added; returns the number of SDL_RenderGeometry calls.
    int end(SDL_Renderer* renderer);

private:
    struct Triangles {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    SDL_Vertex vertex(Vec2 position, RectF dst, RectF uv) const;
    bool copyTurned(SDL_Renderer* renderer) const;

    SDL_Texture* texture_ = nullptr;
    SDL_Color color_{255, 255, 255, 255};
    Vec2 pivot_;
    float cos_ = 1;
    float sin_ = 0;
    float degrees_ = 0;
    int pieces_ = 0;
    RectF firstDst_;
    RectF firstUv_;
    bool firstIsTexturedQuad_ = false;
    Triangles textured_;
    Triangles plain_;
};

} // namespace engine::render
