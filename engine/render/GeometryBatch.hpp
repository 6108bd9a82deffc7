#pragma once

#include "engine/render/FillRegion.hpp"
#include "engine/render/ScratchTarget.hpp"

#include <SDL.h>
#include <vector>

namespace engine::render {

// The triangles of one draw command, in output pixels: pieces of one texture (or plain colour)
// with one colour, turned about a pivot, sent to SDL_RenderGeometry together. Axis-aligned quads
// stay two triangles in the order the software renderer draws as plain rectangle copies.
// Turned commands go through SDL_RenderCopyExF, which smooths them: a single picture directly,
// anything made of pieces after drawing it unturned into the scratch target.
class GeometryBatch {
public:
    explicit GeometryBatch(ScratchTarget& scratch) : scratch_(scratch) {}

    void begin(SDL_Texture* texture, SDL_Color color, Vec2 pivot, float degrees);
    // The texture has no see-through pixel, so opaque colour can skip blending.
    void setOpaqueTexture(bool opaque) { opaqueTexture_ = opaque; }

    // A piece of the command: `dst` shows `uv` (0..1) of the texture, or plain colour.
    void addQuad(RectF dst, RectF uv, bool textured);
    // The part `polygon` (convex) of such a piece.
    void addPolygon(const Polygon& polygon, RectF dst, RectF uv, bool textured);

    // Draws what was added; returns the number of SDL draw calls.
    int end(SDL_Renderer* renderer);

private:
    struct Triangles {
        std::vector<SDL_Vertex> vertices; // unturned
        std::vector<int> indices;
    };

    int drawPieces(SDL_Renderer* renderer, Vec2 shift, std::uint8_t alpha);
    bool copyTurned(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect source, RectF target,
                    std::uint8_t alpha, SDL_RendererFlip flip = SDL_FLIP_NONE) const;
    int drawThroughScratch(SDL_Renderer* renderer);
    void turnVertices();
    void setBlending(SDL_Renderer* renderer, bool textured, SDL_BlendMode mode) const;

    ScratchTarget& scratch_;
    SDL_Texture* texture_ = nullptr;
    SDL_Color color_{255, 255, 255, 255};
    Vec2 pivot_;
    float degrees_ = 0;
    int pieces_ = 0;
    RectF firstDst_;
    RectF firstUv_;
    bool firstIsTexturedQuad_ = false;
    bool opaqueTexture_ = false;
    Triangles textured_;
    Triangles plain_;
};

} // namespace engine::render
