#pragma once

#include "engine/render/SdlHandles.hpp"

#include <map>

namespace engine::render {

// White anti-aliased discs, one per pixel radius, whose quarters round the corners of panels.
class CornerTextures {
public:
    void setRenderer(SDL_Renderer* renderer);

    // A 2r x 2r texture with a disc of radius r; null when it cannot be made.
    SDL_Texture* disc(int radiusPx);

    std::size_t texturesCreated() const { return texturesCreated_; }

    // The pixels of such a disc (ARGB, white): each pixel's alpha is the share of its 4 x 4
    // sample points inside the circle. Null when it cannot be made.
    static SurfacePtr discPixels(int radiusPx);

private:
    SDL_Renderer* renderer_ = nullptr;
    std::map<int, TexturePtr> discs_;
    std::size_t texturesCreated_ = 0;
};

} // namespace engine::render
