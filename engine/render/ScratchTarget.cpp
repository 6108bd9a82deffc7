/*
 * Keeps one render-target texture for a renderer and hands it out again while it is large enough,
 * growing it otherwise. setRenderer() has to come first, as without a renderer the answer is null.
 */
#include "engine/render/ScratchTarget.hpp"

#include <algorithm>

namespace engine::render {

namespace {

constexpr int kMaxSide = 4096;

int roundUp(int size) {
    int side = 64;
    while (side < size) {
        side *= 2;
    }
    return side;
}

} // namespace

void ScratchTarget::setRenderer(SDL_Renderer* renderer) {
    if (renderer != renderer_) {
        texture_.reset();
        width_ = height_ = 0;
        // A failure belongs to the old renderer; the new one gets its own try.
        failed_ = false;
        renderer_ = renderer;
    }
}

SDL_Texture* ScratchTarget::atLeast(int width, int height) {
    if (!renderer_ || failed_ || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    if (texture_ && width <= width_ && height <= height_) {
        return texture_.get();
    }
    // Neither side shrinks: after 300 x 100 the texture is 512 x 128, and a request for 100 x 200
    // then makes it 512 x 256.
    const int w = std::max(roundUp(width), width_);
    const int h = std::max(roundUp(height), height_);
    texture_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!texture_) {
        failed_ = true; // the renderer has no render targets; turned pictures go unsmoothed
        width_ = height_ = 0;
        return nullptr;
    }
    ++texturesCreated_;
    width_ = w;
    height_ = h;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    return texture_.get();
}

} // namespace engine::render
