#pragma once

#include "engine/render/SdlHandles.hpp"

namespace engine::render {

// One reusable off-screen texture that turned pictures are drawn into before they are turned.
class ScratchTarget {
public:
    void setRenderer(SDL_Renderer* renderer);

    // A render target of at least width x height; null when the renderer cannot make one.
    SDL_Texture* atLeast(int width, int height);

    std::size_t texturesCreated() const { return texturesCreated_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    TexturePtr texture_;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
    std::size_t texturesCreated_ = 0;
};

} // namespace engine::render
