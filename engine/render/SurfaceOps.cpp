#include "engine/render/SurfaceOps.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::render {

namespace {

using Pixel = std::uint32_t;

const Pixel* row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

Pixel* row(SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

std::array<float, 4> unpack(Pixel p) {
    return {static_cast<float>((p >> 16) & 0xFF), static_cast<float>((p >> 8) & 0xFF),
            static_cast<float>(p & 0xFF), static_cast<float>(p >> 24)};
}

Pixel pack(float r, float g, float b, float a) {
    auto byte = [](float v) {
        return static_cast<Pixel>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
    };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

} // namespace

SurfacePtr makeArgbSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                      32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, 0);
    }
    return surface;
}

SurfacePtr toArgb(SDL_Surface& surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

void blendOver(const SDL_Surface& source, SDL_Surface& target, int x, int y, float opacity) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(target.w, x + source.w);
    const int y1 = std::min(target.h, y + source.h);
    for (int ty = y0; ty < y1; ++ty) {
        const Pixel* in = row(source, ty - y);
        Pixel* out = row(target, ty);
        for (int tx = x0; tx < x1; ++tx) {
            const auto s = unpack(in[tx - x]);
            const float sa = s[3] / 255.0f * opacity;
            if (sa <= 0) {
                continue;
            }
            const auto d = unpack(out[tx]);
            const float da = d[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            const float keep = da * (1 - sa);
            out[tx] = pack((s[0] * sa + d[0] * keep) / oa, (s[1] * sa + d[1] * keep) / oa,
                           (s[2] * sa + d[2] * keep) / oa, oa * 255.0f);
        }
    }
}

SurfacePtr scaleByArea(const SDL_Surface& source, int width, int height) {
    SurfacePtr result = makeArgbSurface(width, height);
    if (!result || source.w <= 0 || source.h <= 0) {
        return result;
    }
    const float fx = static_cast<float>(source.w) / static_cast<float>(result->w);
    const float fy = static_cast<float>(source.h) / static_cast<float>(result->h);
    // Premultiplied sums, so transparent pixels lend no colour to the edges.
    std::vector<std::array<float, 4>> line(static_cast<std::size_t>(result->w));
    for (int oy = 0; oy < result->h; ++oy) {
        std::fill(line.begin(), line.end(), std::array<float, 4>{0, 0, 0, 0});
        const float sy0 = oy * fy;
        const float sy1 = sy0 + fy;
        for (int sy = static_cast<int>(sy0); sy < source.h && sy < sy1; ++sy) {
            const float wy = std::min<float>(sy + 1, sy1) - std::max<float>(sy, sy0);
            const Pixel* in = row(source, sy);
            for (int ox = 0; ox < result->w; ++ox) {
                const float sx0 = ox * fx;
                const float sx1 = sx0 + fx;
                auto& sum = line[static_cast<std::size_t>(ox)];
                for (int sx = static_cast<int>(sx0); sx < source.w && sx < sx1; ++sx) {
                    const float w = wy * (std::min<float>(sx + 1, sx1) - std::max<float>(sx, sx0));
                    const auto p = unpack(in[sx]);
                    const float a = p[3] * w;
                    sum[0] += p[0] * a;
                    sum[1] += p[1] * a;
                    sum[2] += p[2] * a;
                    sum[3] += a;
                }
            }
        }
        Pixel* out = row(*result, oy);
        const float area = fx * fy;
        for (int ox = 0; ox < result->w; ++ox) {
            const auto& sum = line[static_cast<std::size_t>(ox)];
            out[ox] = sum[3] > 0 ? pack(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3],
                                        sum[3] / area)
                                 : 0;
        }
    }
    return result;
}

} // namespace engine::render
