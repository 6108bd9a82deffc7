/*
 * Checks the disc pixels the renderer makes against a slow reference that tests 16 sample points
 * in every pixel. The match must be exact, for radii from 1 to 540.
 */
#include "engine/render/CornerTextures.hpp"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using engine::render::CornerTextures;

// Every pixel sampled 4 x 4 times, one sample after the other: what the disc must be.
std::uint32_t sampledPixel(int x, int y, int radius) {
    // The disc's centre is at (radius, radius) and samples sit at 1/8, 3/8, 5/8 and 7/8 of a
    // pixel. For radius 1, pixel (0, 0) has 13 of 16 samples inside, so its alpha is 13 * 255 / 16
    // = 207, rounded down.
    const float r2 = static_cast<float>(radius) * static_cast<float>(radius);
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        const float dy = static_cast<float>(y) + (sy + 0.5f) / 4 - radius;
        for (int sx = 0; sx < 4; ++sx) {
            const float dx = static_cast<float>(x) + (sx + 0.5f) / 4 - radius;
            inside += dx * dx + dy * dy <= r2 ? 1 : 0;
        }
    }
    // Coverage goes into the top byte only; the colour stays white even where alpha is 0.
    return (static_cast<std::uint32_t>(inside * 255 / 16) << 24) | 0x00FFFFFFu;
}

TEST(CornerTexturesTest, EachDiscIsEveryPixelSampledOneByOne) {
    for (int radius : {1, 2, 3, 7, 16, 33, 64, 127, 250, 311, 540}) {
        SCOPED_TRACE(radius);
        const engine::render::SurfacePtr disc = CornerTextures::discPixels(radius);
        ASSERT_TRUE(disc);
        ASSERT_EQ(disc->w, 2 * radius);
        ASSERT_EQ(disc->h, 2 * radius);
        int differ = 0;
        for (int y = 0; y < disc->h; ++y) {
            // The pitch is in bytes and may exceed the width times four, so the row is found
            // before the cast to pixels.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(disc->pixels) + y * disc->pitch);
            for (int x = 0; x < disc->w; ++x) {
                differ += row[x] != sampledPixel(x, y, radius) ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0);
    }
}

} // namespace
