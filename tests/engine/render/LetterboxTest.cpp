/*
 * Checks how a renderer fits the 1080 by 1920 canvas into outputs of other shapes: a centred 9:16
 * viewport with dark bars in the space left over. The parameterised test compares the viewport
 * with known rectangles and maps points both ways. The other two read pixels back, one across the
 * edge of a bar and one after a headless resize. Renderers come from make(), which also turns on
 * the log capture searched at the end.
 */
#include "engine/render/CanvasMapping.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"

namespace rendertest {
namespace {

struct LetterboxCase {
    int width;
    int height;
    RectF viewport; // where the canvas lands
};

class LetterboxTest : public RenderTest, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(LetterboxTest, MapsTheCanvasIntoTheOutputAndBack) {
    const LetterboxCase& c = GetParam();
    auto renderer = make(c.width, c.height);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->outputWidth(), c.width);
    EXPECT_EQ(renderer->outputHeight(), c.height);
    const RectF viewport = renderer->viewport();
    EXPECT_NEAR(viewport.x, c.viewport.x, 0.01);
    EXPECT_NEAR(viewport.y, c.viewport.y, 0.01);
    EXPECT_NEAR(viewport.w, c.viewport.w, 0.01);
    EXPECT_NEAR(viewport.h, c.viewport.h, 0.01);

    // The bar has to be taken off before the scale is undone: at 1000 x 960 the window point (230,
    // 0) is canvas (0, 0).
    const Vec2 topLeft = renderer->windowToCanvas({viewport.x, viewport.y});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    const Vec2 bottomRight =
        renderer->windowToCanvas({viewport.x + viewport.w, viewport.y + viewport.h});
    EXPECT_NEAR(bottomRight.x, kCanvasWidth, 1e-2);
    EXPECT_NEAR(bottomRight.y, kCanvasHeight, 1e-2);
    // The last point lies left of the canvas and below it, so neither direction may clamp.
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1079, 17}, Vec2{-30, 2000}}) {
        const Vec2 back = renderer->windowToCanvas(renderer->canvasToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }
}

// For 1000 x 1000 the scale is 1000 / 1920, the width 562.5 and the left bar 218.75, which is
// expected rounded down to 218 while the width keeps its fraction.
INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxTest,
                         ::testing::Values(LetterboxCase{540, 960, {0, 0, 540, 960}},
                                           LetterboxCase{1080, 1920, {0, 0, 1080, 1920}},
                                           // Wider than 9:16: bars left and right on whole pixels.
                                           LetterboxCase{1000, 960, {230, 0, 540, 960}},
                                           LetterboxCase{1000, 1000, {218, 0, 562.5f, 1000}},
                                           // Taller: bars above and below.
                                           LetterboxCase{540, 1200, {0, 120, 540, 960}}));

TEST_F(RenderTest, BarsOutsideTheCanvasAreDarkAndTheCanvasHasTheBackground) {
    auto renderer = make(1000, 960);
    ASSERT_TRUE(renderer);
    const Frame frame = draw(*renderer, {}, Color::hex(0x336699));
    EXPECT_EQ(frame.at(500, 480), rgbOf(Color::hex(0x336699)));
    EXPECT_EQ(frame.at(230, 10), rgbOf(Color::hex(0x336699)));
    // Column 229 is the last of the left bar and 230 the first of the canvas, so an offset wrong
    // by one pixel shows.
    for (Rgb bar : {frame.at(10, 10), frame.at(229, 500), frame.at(990, 950)}) {
        EXPECT_LT(bar.r + bar.g + bar.b, 60) << bar;
    }
}

TEST_F(RenderTest, ResizingHeadlessMakesANewOutput) {
    auto renderer = make();
    ASSERT_TRUE(renderer);
    renderer->resize(1080, 1920);
    EXPECT_EQ(renderer->outputWidth(), 1080);
    EXPECT_NEAR(renderer->viewport().w, 1080, 1e-3);
    DrawList list;
    list.add(image({0, 0, 1080, 1920}, colour(Color::hex(0xFF0000))));
    EXPECT_EQ(draw(*renderer, list).at(1079, 1919), rgbOf(Color::hex(0xFF0000)));

    // A side of zero is turned down with a log line and the former output stays.
    renderer->resize(0, 100);
    EXPECT_TRUE(log.contains("ignoring a resize"));
    EXPECT_EQ(renderer->outputWidth(), 1080);
}

} // namespace
} // namespace rendertest
