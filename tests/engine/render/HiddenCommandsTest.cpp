// What lies under an opaque rectangle over the whole canvas is not painted, and the picture stays
// the same to the byte.
#include "tests/engine/render/RenderTestSupport.hpp"

namespace {

using namespace rendertest;

// One rectangle to put in the middle of the frame and the number of commands it should hide. The
// default output is the 1080 x 1920 canvas at half size.
struct CoverCase {
    const char* name;
    DrawCommand cover;
    std::size_t hidden; // commands left out
    int width = 540;
    int height = 960;
};

DrawCommand cover(RectF rect, Color c) {
    return image(rect, colour(c));
}

// A busy frame: panels, translucent fills, a radial timer and text under the cover, more of the
// same over it.
DrawList frameWith(const DrawCommand& middle) {
    // Order matters: four commands come before `middle`, so a full cover hides exactly 4. The
    // three after it must still be painted, and the translucent one would let a wrongly treated
    // background show through.
    DrawList list;
    ImageDraw panel = colour(Color::hex(0x3B5BDB));
    panel.cornerRadius = 40;
    list.add(image({40, 100, 1000, 800}, panel));
    list.add(image({0, 0, 1080, 1920}, colour(Color::hex(0xF03E3E).withAlpha(0.5f))));
    ImageDraw timer = colour(Color::hex(0x2F9E44));
    timer.fillMethod = FillMethod::Radial360;
    timer.fillAmount = 0.3f;
    list.add(image({300, 1200, 400, 400}, timer));
    TextDraw below;
    below.text = "Under the panel";
    list.add(text({100, 300, 880, 200}, below));
    list.add(middle);
    list.add(image({100, 1000, 880, 500}, colour(Color::hex(0xFFD43B).withAlpha(0.6f))));
    TextDraw over;
    over.text = "Have you ever…?";
    over.fontSize = 72;
    list.add(text({0, 200, 1080, 300}, over));
    ImageDraw card = colour(Color::white());
    card.cornerRadius = 30;
    DrawCommand turned = image({200, 600, 680, 300}, card);
    turned.rotation = 4;
    list.add(turned);
    return list;
}

class HiddenCommandsTest : public RenderTest, public ::testing::WithParamInterface<CoverCase> {};

// Draws one list with two renderers, one from `make` and one with skipping switched off, and
// compares them. The hidden count is checked as well, since equal pictures alone would also pass
// if nothing were ever skipped.
TEST_P(HiddenCommandsTest, PictureIsTheSameToTheByte) {
    const CoverCase& c = GetParam();
    const DrawList list = frameWith(c.cover);

    auto skipping = make(c.width, c.height);
    RendererOptions options;
    options.headless = true;
    options.width = c.width;
    options.height = c.height;
    options.skipHidden = false;
    auto painting = Renderer::create(options, Resources(), log);
    ASSERT_TRUE(skipping && painting);

    const Frame skipped = draw(*skipping, list, Color::hex(0x101020));
    const Frame painted = draw(*painting, list, Color::hex(0x101020));
    EXPECT_EQ(skipping->stats().commandsHidden, c.hidden);
    EXPECT_EQ(painting->stats().commandsHidden, 0u);
    ASSERT_EQ(skipped.rgb.size(), painted.rgb.size());
    // Compared inside EXPECT_TRUE so that a failure doesn't print both whole pictures.
    EXPECT_TRUE(skipped.rgb == painted.rgb);
}

DrawCommand clipped(DrawCommand command, RectF clip) {
    command.clip = clip;
    return command;
}

DrawCommand turned(DrawCommand command) {
    command.rotation = 0.5f;
    return command;
}

ImageDraw rounded(Color c) {
    ImageDraw draw = colour(c);
    draw.cornerRadius = 10;
    return draw;
}

// The first four cases cover the whole canvas and hide the 4 commands below; 700 x 960 is wider
// than the canvas's shape, yet the cover need only fill the canvas. Each of the others breaks one
// condition and must hide nothing: alpha of 0.99, a height 4 canvas units short, a clip to the
// left half, a turn of half a degree, or corners of radius 10. The rectangle of 1e30 values does
// span the canvas, but counts as no cover.
INSTANTIATE_TEST_SUITE_P(
    Covers, HiddenCommandsTest,
    ::testing::Values(
        CoverCase{"opaque_whole_canvas", cover({0, 0, 1080, 1920}, Color::hex(0x212529)), 4},
        CoverCase{"larger_than_the_canvas", cover({-50, -50, 1200, 2100}, Color::hex(0x212529)), 4},
        CoverCase{"letterboxed_output", cover({0, 0, 1080, 1920}, Color::hex(0x212529)), 4, 700,
                  960},
        CoverCase{"clip_that_spans_the_canvas",
                  clipped(cover({0, 0, 1080, 1920}, Color::hex(0x212529)), {0, 0, 1080, 1920}), 4},
        CoverCase{"translucent", cover({0, 0, 1080, 1920}, Color::hex(0x212529).withAlpha(0.99f)),
                  0},
        CoverCase{"one_pixel_short", cover({0, 0, 1080, 1916}, Color::hex(0x212529)), 0},
        CoverCase{"clipped_to_half",
                  clipped(cover({0, 0, 1080, 1920}, Color::hex(0x212529)), {0, 0, 540, 1920}), 0},
        CoverCase{"turned", turned(cover({0, 0, 1080, 1920}, Color::hex(0x212529))), 0},
        CoverCase{"rounded", image({0, 0, 1080, 1920}, rounded(Color::hex(0x212529))), 0},
        CoverCase{"far_off_values", cover({-1e30f, -1e30f, 3e30f, 3e30f}, Color::hex(0x212529)),
                  0}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
