#include "engine/render/CornerTextures.hpp"

#include "engine/render/SurfaceOps.hpp"

#include <algorithm>
#include <cstdint>

namespace engine::render {

namespace {

constexpr std::size_t kMaxDiscs = 128;
constexpr int kSamples = 4; // per axis and pixel

// Sample (sx, sy) of pixel (x, y) is inside the circle. Every offset from the centre is a whole
// number of eighths, exact in a float, so a sample and its mirror image give the same square.
bool sampleInside(int x, int y, int sx, int sy, int radius, float r2) {
    const float dy = static_cast<float>(y) + (sy + 0.5f) / kSamples - radius;
    const float dx = static_cast<float>(x) + (sx + 0.5f) / kSamples - radius;
    return dx * dx + dy * dy <= r2;
}

// How many of the samples of pixel (x, y) of the top left quarter are inside. Rounding keeps the
// order of squares and sums, so when the farthest sample from the centre is inside all are, and
// when the nearest is outside none is: only the pixels the edge crosses are counted one by one.
int samplesInside(int x, int y, int radius, float r2) {
    constexpr int kNearest = kSamples - 1;
    if (sampleInside(x, y, 0, 0, radius, r2)) {
        return kSamples * kSamples;
    }
    if (!sampleInside(x, y, kNearest, kNearest, radius, r2)) {
        return 0;
    }
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            inside += sampleInside(x, y, sx, sy, radius, r2) ? 1 : 0;
        }
    }
    return inside;
}

} // namespace

SurfacePtr CornerTextures::discPixels(int radius) {
    const int side = 2 * radius;
    SurfacePtr surface = makeArgbSurface(side, side);
    if (!surface) {
        return nullptr;
    }
    const float r2 = static_cast<float>(radius) * static_cast<float>(radius);
    auto pixel = [&](int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
    };
    // The disc is symmetric about both middle lines to the bit: one quarter is worked out.
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const auto alpha = static_cast<std::uint32_t>(samplesInside(x, y, radius, r2) * 255 /
                                                          (kSamples * kSamples));
            const std::uint32_t value = (alpha << 24) | 0x00FFFFFFu;
            pixel(x, y) = value;
            pixel(side - 1 - x, y) = value;
            pixel(x, side - 1 - y) = value;
            pixel(side - 1 - x, side - 1 - y) = value;
        }
    }
    return surface;
}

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
    SurfacePtr pixels = discPixels(radiusPx);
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
