/*
 * Reads and writes SDL surfaces in memory, treating a pixel as a 32-bit value with alpha in the
 * top byte, then red, green and blue. Blending and scaling share one path: find a row, unpack its
 * pixels to floats from 0 to 255, compute, and pack the result back with straight alpha. The pixel
 * format is taken as given, so a surface in another layout has to go through toArgb first.
 */
#include "engine/render/SurfaceOps.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::render {

namespace {

using Pixel = std::uint32_t;

// The pitch counts bytes and may be more than four times the width, so the offset is added to a
// byte pointer before the cast to pixels.
const Pixel* row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

Pixel* row(SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// Alpha comes last in the array although it is the top byte, so index 3 is alpha in the code
// below.
std::array<float, 4> unpack(Pixel p) {
    return {static_cast<float>((p >> 16) & 0xFF), static_cast<float>((p >> 8) & 0xFF),
            static_cast<float>(p & 0xFF), static_cast<float>(p >> 24)};
}

Pixel pack(float r, float g, float b, float a) {
    auto byte = [](float v) {
        // Adding 0.5 before the cut to int rounds to nearest: 127.5 gives 128. The clamp keeps a
        // slight overshoot from spilling into the neighbouring channel.
        return static_cast<Pixel>(std::clamp(static_cast<int>(v + 0.5f), 0, 255));
    };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

} // namespace

SurfacePtr makeArgbSurface(int width, int height) {
    // Sizes below 1 are raised to 1, so the surface can be larger than asked; read the size from
    // the surface itself.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                      32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, 0);
    }
    return surface;
}

// The result is a new surface even when the input already has this format, so changing it leaves
// the input alone.
SurfacePtr toArgb(SDL_Surface& surface) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

void paintShape(SDL_Surface& surface, SDL_Color color) {
    // The alpha of `color` plays no part: 0x80FF0000 painted white becomes 0x80FFFFFF.
    const std::uint32_t rgb = (static_cast<std::uint32_t>(color.r) << 16) |
                              (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            row[x] = (row[x] & 0xFF000000u) | rgb;
        }
    }
}

void blendOver(const SDL_Surface& source, SDL_Surface& target, int x, int y, float opacity) {
    // Clips to the overlap of both surfaces. With x = -3 the loop starts at target column 0 and
    // reads source column 3; without overlap the ranges are empty and nothing is drawn.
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
            // Skipping empty source pixels saves work and also keeps `oa`, the divisor below,
            // above zero.
            if (sa <= 0) {
                continue;
            }
            const auto d = unpack(out[tx]);
            const float da = d[3] / 255.0f;
            // Half-covered ink on opaque ground gives oa = 1 and keep = 0.5, an even mix. On
            // transparent ground keep is 0 and oa is 0.5, so dividing by oa restores the full ink
            // colour.
            const float oa = sa + da * (1 - sa);
            const float keep = da * (1 - sa);
            out[tx] = pack((s[0] * sa + d[0] * keep) / oa, (s[1] * sa + d[1] * keep) / oa,
                           (s[2] * sa + d[2] * keep) / oa, oa * 255.0f);
        }
    }
}

namespace {

// How much of each source pixel along one axis falls into each output pixel.
struct Taps {
    std::vector<int> first; // per output pixel
    std::vector<int> count; // per output pixel
    std::vector<float> weight;
    std::vector<int> start; // into `weight`, per output pixel
};

// An output pixel spans `step` source pixels, and a source pixel on a border is shared. For 5 to 2
// the step is 2.5: the first output takes weights 0.4, 0.4, 0.2 from pixels 0 to 2, the second
// 0.2, 0.4, 0.4 from pixels 2 to 4.
Taps areaTaps(int sourceSize, int outputSize) {
    Taps taps;
    const float step = static_cast<float>(sourceSize) / static_cast<float>(outputSize);
    for (int o = 0; o < outputSize; ++o) {
        const float from = static_cast<float>(o) * step;
        const float to = from + step;
        const int first = static_cast<int>(from);
        taps.first.push_back(first);
        taps.start.push_back(static_cast<int>(taps.weight.size()));
        int count = 0;
        // The check against sourceSize is needed because rounding can push `to` slightly past the
        // last source pixel.
        for (int sIndex = first; sIndex < sourceSize && static_cast<float>(sIndex) < to; ++sIndex) {
            const float covered = std::min(static_cast<float>(sIndex + 1), to) -
                                  std::max(static_cast<float>(sIndex), from);
            taps.weight.push_back(covered / step);
            ++count;
        }
        taps.count.push_back(count);
    }
    return taps;
}

} // namespace

SurfacePtr scaleByArea(const SDL_Surface& source, int width, int height) {
    SurfacePtr result = makeArgbSurface(width, height);
    if (!result || source.w <= 0 || source.h <= 0) {
        return result;
    }
    // Taken from the result, since makeArgbSurface may have raised a size below 1.
    const int outW = result->w;
    const int outH = result->h;
    const Taps across = areaTaps(source.w, outW);
    const Taps down = areaTaps(source.h, outH);
    // Premultiplied, so transparent pixels lend no colour to the edges; across first, then down.
    std::vector<std::array<float, 4>> rows(static_cast<std::size_t>(outW) * source.h);
    for (int y = 0; y < source.h; ++y) {
        const Pixel* in = row(source, y);
        for (int ox = 0; ox < outW; ++ox) {
            std::array<float, 4> sum{0, 0, 0, 0};
            const int begin = across.start[static_cast<std::size_t>(ox)];
            const int first = across.first[static_cast<std::size_t>(ox)];
            for (int t = 0; t < across.count[static_cast<std::size_t>(ox)]; ++t) {
                const auto p = unpack(in[first + t]);
                // Weighted alpha also scales the colour. An opaque red and a transparent pixel of
                // equal weight sum to alpha 127.5, and the division at the end still gives red
                // 255.
                const float a = p[3] * across.weight[static_cast<std::size_t>(begin + t)];
                sum[0] += p[0] * a;
                sum[1] += p[1] * a;
                sum[2] += p[2] * a;
                sum[3] += a;
            }
            rows[static_cast<std::size_t>(y) * outW + ox] = sum;
        }
    }
    for (int oy = 0; oy < outH; ++oy) {
        Pixel* out = row(*result, oy);
        const int begin = down.start[static_cast<std::size_t>(oy)];
        const int first = down.first[static_cast<std::size_t>(oy)];
        for (int ox = 0; ox < outW; ++ox) {
            std::array<float, 4> sum{0, 0, 0, 0};
            for (int t = 0; t < down.count[static_cast<std::size_t>(oy)]; ++t) {
                const auto& p = rows[static_cast<std::size_t>(first + t) * outW + ox];
                const float w = down.weight[static_cast<std::size_t>(begin + t)];
                for (int c = 0; c < 4; ++c) {
                    sum[static_cast<std::size_t>(c)] += p[static_cast<std::size_t>(c)] * w;
                }
            }
            // Dividing by alpha returns to straight colour; a sum without alpha has no colour to
            // recover and would divide by zero.
            out[ox] =
                sum[3] > 0 ? pack(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]) : 0;
        }
    }
    return result;
}

} // namespace engine::render
