#include "engine/render/GeometryBatch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

void GeometryBatch::begin(SDL_Texture* texture, SDL_Color color, Vec2 pivot, float degrees) {
    texture_ = texture;
    color_ = color;
    pivot_ = pivot;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    cos_ = degrees == 0 ? 1.0f : std::cos(radians);
    sin_ = degrees == 0 ? 0.0f : std::sin(radians);
    degrees_ = degrees;
    pieces_ = 0;
    firstIsTexturedQuad_ = false;
    textured_.vertices.clear();
    textured_.indices.clear();
    plain_.vertices.clear();
    plain_.indices.clear();
}

SDL_Vertex GeometryBatch::vertex(Vec2 p, RectF dst, RectF uv) const {
    const float u = dst.w != 0 ? uv.x + (p.x - dst.x) / dst.w * uv.w : uv.x;
    const float v = dst.h != 0 ? uv.y + (p.y - dst.y) / dst.h * uv.h : uv.y;
    const Vec2 d = p - pivot_;
    const Vec2 turned{pivot_.x + d.x * cos_ - d.y * sin_, pivot_.y + d.x * sin_ + d.y * cos_};
    return SDL_Vertex{{turned.x, turned.y}, color_, {u, v}};
}

void GeometryBatch::addQuad(RectF dst, RectF uv, bool textured) {
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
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
    if (polygon.size() < 3) {
        return;
    }
    ++pieces_;
    Triangles& into = textured && texture_ ? textured_ : plain_;
    const int first = static_cast<int>(into.vertices.size());
    for (Vec2 p : polygon) {
        into.vertices.push_back(vertex(p, dst, uv));
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        into.indices.insert(into.indices.end(), {first, first + i, first + i + 1});
    }
}

bool GeometryBatch::copyTurned(SDL_Renderer* renderer) const {
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height) != 0) {
        return false;
    }
    const SDL_Rect source{static_cast<int>(std::lround(firstUv_.x * width)),
                          static_cast<int>(std::lround(firstUv_.y * height)),
                          std::max(1, static_cast<int>(std::lround(firstUv_.w * width))),
                          std::max(1, static_cast<int>(std::lround(firstUv_.h * height)))};
    const SDL_FRect target{firstDst_.x, firstDst_.y, firstDst_.w, firstDst_.h};
    const SDL_FPoint centre{pivot_.x - firstDst_.x, pivot_.y - firstDst_.y};
    SDL_SetTextureColorMod(texture_, color_.r, color_.g, color_.b);
    SDL_SetTextureAlphaMod(texture_, color_.a);
    const bool done = SDL_RenderCopyExF(renderer, texture_, &source, &target, degrees_, &centre,
                                        SDL_FLIP_NONE) == 0;
    // Textures are shared between commands: leave them unmodulated.
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    return done;
}

int GeometryBatch::end(SDL_Renderer* renderer) {
    if (degrees_ != 0 && pieces_ == 1 && firstIsTexturedQuad_ && copyTurned(renderer)) {
        return 1;
    }
    int calls = 0;
    for (Triangles* part : {&plain_, &textured_}) {
        if (part->indices.empty()) {
            continue;
        }
        SDL_RenderGeometry(renderer, part == &textured_ ? texture_ : nullptr,
                           part->vertices.data(), static_cast<int>(part->vertices.size()),
                           part->indices.data(), static_cast<int>(part->indices.size()));
        ++calls;
    }
    return calls;
}

} // namespace engine::render
