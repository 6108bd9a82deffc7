/*
 * Collects the pieces of one draw command as triangles and sends them to SDL by a route that
 * depends on the turn. The order is `begin`, then `setOpaqueTexture`, which `begin` resets, then
 * the pieces, then `end`. An unturned command draws its triangles directly. A turned one tries a
 * rotated copy if it is a single textured quad, then the scratch target, and at last turns the
 * vertices itself. Drawing changes the vertices in place, so a batch is ended once per `begin`.
 */
#include "engine/render/GeometryBatch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

void GeometryBatch::begin(SDL_Texture* texture, SDL_Color color, Vec2 pivot, float degrees) {
    texture_ = texture;
    color_ = color;
    pivot_ = pivot;
    degrees_ = degrees;
    opaqueTexture_ = false;
    pieces_ = 0;
    firstIsTexturedQuad_ = false;
    textured_.vertices.clear();
    textured_.indices.clear();
    plain_.vertices.clear();
    plain_.indices.clear();
}

void GeometryBatch::addQuad(RectF dst, RectF uv, bool textured) {
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    // Kept for `end`, which can draw a lone textured quad as a rotated copy. A first piece added
    // through `addPolygon` leaves the flag false and goes to the scratch target when turned.
    if (pieces_ == 0) {
        firstDst_ = dst;
        firstUv_ = uv;
        firstIsTexturedQuad_ = textured && texture_;
    }
    addPolygon({{dst.x, dst.y},
                {dst.x + dst.w, dst.y},
                {dst.x + dst.w, dst.y + dst.h},
                {dst.x, dst.y + dst.h}},
               dst, uv, textured);
}

void GeometryBatch::addPolygon(const Polygon& polygon, RectF dst, RectF uv, bool textured) {
    // Clipping may leave nothing of a piece: under three points there is no triangle, and the
    // piece is not counted.
    if (polygon.size() < 3) {
        return;
    }
    ++pieces_;
    Triangles& into = textured && texture_ ? textured_ : plain_;
    const int first = static_cast<int>(into.vertices.size());
    for (Vec2 p : polygon) {
        // The position within `dst` sets the place in the texture, so a cut piece shows its part
        // unstretched: with `dst` from x 10, 40 wide, and `uv` from 0.5, 0.5 wide, a point at x 30
        // gets 0.75.
        const float u = dst.w != 0 ? uv.x + (p.x - dst.x) / dst.w * uv.w : uv.x;
        const float v = dst.h != 0 ? uv.y + (p.y - dst.y) / dst.h * uv.h : uv.y;
        into.vertices.push_back(SDL_Vertex{{p.x, p.y}, color_, {u, v}});
    }
    // A fan from the first corner, which is right for convex polygons: four corners give 0, 1, 2
    // and 0, 2, 3, counted from `first`.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        into.indices.insert(into.indices.end(), {first, first + i, first + i + 1});
    }
}

// SDL blends textured triangles by the texture's mode and plain ones by the renderer's draw mode.
void GeometryBatch::setBlending(SDL_Renderer* renderer, bool textured, SDL_BlendMode mode) const {
    if (textured) {
        SDL_SetTextureBlendMode(texture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, mode);
    }
}

int GeometryBatch::drawPieces(SDL_Renderer* renderer, Vec2 shift, std::uint8_t alpha) {
    int calls = 0;
    // Plain pieces go first, so textured ones lie on top where they overlap.
    for (Triangles* part : {&plain_, &textured_}) {
        if (part->indices.empty()) {
            continue;
        }
        for (SDL_Vertex& v : part->vertices) {
            v.position.x += shift.x;
            v.position.y += shift.y;
            v.color.a = alpha;
        }
        const bool textured = part == &textured_;
        // Blending costs the software renderer about ten times a plain copy: skip it when
        // nothing can show through.
        const bool opaque = alpha == 255 && (!textured || opaqueTexture_);
        if (opaque) {
            setBlending(renderer, textured, SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(renderer, textured ? texture_ : nullptr, part->vertices.data(),
                           static_cast<int>(part->vertices.size()), part->indices.data(),
                           static_cast<int>(part->indices.size()));
        // Pieces that are not opaque set no mode and count on blending being on, so it is switched
        // back.
        if (opaque) {
            setBlending(renderer, textured, SDL_BLENDMODE_BLEND);
        }
        ++calls;
    }
    return calls;
}

bool GeometryBatch::copyTurned(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect source,
                               RectF target, std::uint8_t alpha, SDL_RendererFlip flip) const {
    const SDL_FRect dst{target.x, target.y, target.w, target.h};
    // SDL takes the centre relative to the target's corner: a pivot at (50, 40) and a target at
    // (30, 30) give (20, 10).
    const SDL_FPoint centre{pivot_.x - target.x, pivot_.y - target.y};
    // The command's own texture still needs its colour; the scratch target was coloured when the
    // pieces were drawn into it.
    const bool tinted = texture == texture_;
    if (tinted) {
        SDL_SetTextureColorMod(texture, color_.r, color_.g, color_.b);
    }
    SDL_SetTextureAlphaMod(texture, alpha);
    const bool done =
        SDL_RenderCopyExF(renderer, texture, &source, &dst, degrees_, &centre, flip) == 0;
    // Textures are shared between commands: leave them unmodulated.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return done;
}

int GeometryBatch::drawThroughScratch(SDL_Renderer* renderer) {
    // Starting from the pivot keeps it inside the area, wherever the pieces lie.
    float x0 = pivot_.x;
    float y0 = pivot_.y;
    float x1 = pivot_.x;
    float y1 = pivot_.y;
    for (const Triangles* part : {&plain_, &textured_}) {
        for (const SDL_Vertex& v : part->vertices) {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
    }
    // A pixel of clear margin lets the smoothing fade the edges out.
    const Vec2 origin{std::floor(x0) - 1, std::floor(y0) - 1};
    // For x from 10.2 to 20.5 the origin is 9 and the width 13: the area spans 9 to 22, with a
    // clear column at each end.
    const int width = static_cast<int>(std::ceil(x1) - origin.x) + 1;
    const int height = static_cast<int>(std::ceil(y1) - origin.y) + 1;
    SDL_Texture* scratch = scratch_.atLeast(width, height);
    if (!scratch) {
        // Zero tells `end` that the vertices are untouched and can still be turned.
        return 0;
    }
    // Target and clip are read before the switch, so that both can be put back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (SDL_SetRenderTarget(renderer, scratch) != 0) {
        return 0;
    }
    const SDL_Rect area{0, 0, width, height};
    SDL_RenderSetClipRect(renderer, &area);
    // Clear to the command's colour at no alpha, so blending the edges in keeps their colour.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color_.r, color_.g, color_.b, 0);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Drawn at full alpha, because the copy below applies the command's alpha once to the whole.
    // This shifts the vertices, so from here on the result is never 0 and `end` does not go on to
    // turn them.
    const int calls = drawPieces(renderer, {-origin.x, -origin.y}, 255);
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    const RectF target{origin.x, origin.y, static_cast<float>(width), static_cast<float>(height)};
    copyTurned(renderer, scratch, area, target, color_.a);
    return calls + 1;
}

// Turns clockwise on screen, since y points down: at 90 degrees a point 10 to the right of the
// pivot ends up 10 below it, the same way SDL_RenderCopyExF turns.
void GeometryBatch::turnVertices() {
    const float radians = degrees_ * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (Triangles* part : {&plain_, &textured_}) {
        for (SDL_Vertex& v : part->vertices) {
            const float dx = v.position.x - pivot_.x;
            const float dy = v.position.y - pivot_.y;
            v.position = {pivot_.x + dx * c - dy * s, pivot_.y + dx * s + dy * c};
        }
    }
}

int GeometryBatch::end(SDL_Renderer* renderer) {
    if (pieces_ == 0) {
        return 0;
    }
    if (degrees_ == 0) {
        return drawPieces(renderer, {0, 0}, color_.a);
    }
    if (pieces_ == 1 && firstIsTexturedQuad_) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
        // A mirrored piece has its texture span the other way round.
        const RectF uv{std::min(firstUv_.x, firstUv_.x + firstUv_.w),
                       std::min(firstUv_.y, firstUv_.y + firstUv_.h), std::abs(firstUv_.w),
                       std::abs(firstUv_.h)};
        // A `uv` from 1 with width -1 becomes 0 with width 1 plus a horizontal flip, as SDL wants
        // a source rectangle of positive size.
        const int flip =
            (firstUv_.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (firstUv_.h < 0 ? SDL_FLIP_VERTICAL : 0);
        // Fractions become texture pixels: 0.25 and 0.5 of a texture 64 wide give x 16 and width
        // 32. A very thin piece still gets one pixel.
        const SDL_Rect source{static_cast<int>(std::lround(uv.x * width)),
                              static_cast<int>(std::lround(uv.y * height)),
                              std::max(1, static_cast<int>(std::lround(uv.w * width))),
                              std::max(1, static_cast<int>(std::lround(uv.h * height)))};
        if (copyTurned(renderer, texture_, source, firstDst_, color_.a,
                       static_cast<SDL_RendererFlip>(flip))) {
            return 1;
        }
    }
    if (const int calls = drawThroughScratch(renderer)) {
        return calls;
    }
    turnVertices();
    return drawPieces(renderer, {0, 0}, color_.a);
}

} // namespace engine::render
