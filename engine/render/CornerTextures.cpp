#include "engine/render/CornerTextures.hpp"

#include "engine/render/SurfaceOps.hpp"

#include <algorithm>
#include <cstdint>

namespace engine::render {

namespace {

constexpr std::size_t kMaxDiscs = 128;
constexpr int kSamples = 4; // per axis and pixel

SurfacePtr drawDisc(int radius) {
    const int side = 2 * radius;
    SurfacePtr surface = makeArgbSurface(side, side);
    if (!surface) {
        return nullptr;
    }
    const float r2 = static_cast<float>(radius) * static_cast<float>(radius);
    for (int y = 0; y < side; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                const float dy = static_cast<float>(y) + (sy + 0.5f) / kSamples - radius;
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float dx = static_cast<float>(x) + (sx + 0.5f) / kSamples - radius;
                    inside += dx * dx + dy * dy <= r2 ? 1 : 0;
                }
            }
            const auto alpha = static_cast<std::uint32_t>(inside * 255 / (kSamples * kSamples));
            row[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    return surface;
}

} // namespace

void CornerTextures::setRenderer(SDL_Renderer* renderer) {
    if (renderer != renderer_) {
        discs_.clear();
        renderer_ = renderer;
    }
}

SDL_Texture* CornerTextures::disc(int radiusPx) {
    if (radiusPx <= 0 || !renderer_) {
        return nullptr;
    }
    if (auto found = discs_.find(radiusPx); found != discs_.end()) {
        return found->second.get();
    }
    if (discs_.size() >= kMaxDiscs) {
        discs_.clear();
    }
    SurfacePtr pixels = drawDisc(radiusPx);
    if (!pixels) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!texture) {
        return nullptr;
    }
    ++texturesCreated_;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return discs_.emplace(radiusPx, std::move(texture)).first->second.get();
}

} // namespace engine::render
