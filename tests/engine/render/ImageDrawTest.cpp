/*
 * Draws rectangles with colours, corners, fills, turns, clips and layers, then reads single pixels
 * or counts ink in the finished frame. Commands are given in canvas units of 1080 x 1920 and
 * checked in output pixels of 540 x 960, so positions and sizes halve on the way. The fixture
 * makes a renderer before each test, and tests of a single command go through one helper. Pixels
 * no command touches are expected to be white.
 */
#include "tests/engine/render/RenderTestSupport.hpp"

namespace rendertest {
namespace {

const Color kInk = Color::hex(0xD03020);
const Rgb kInkRgb = rgbOf(kInk);
const Rgb kWhite{255, 255, 255};

class ImageDrawTest : public RenderTest {
protected:
    void SetUp() override {
        renderer = make();
        ASSERT_TRUE(renderer);
    }
    Frame drawOne(DrawCommand command) {
        DrawList list;
        list.add(std::move(command));
        return draw(*renderer, list);
    }
    std::unique_ptr<Renderer> renderer;
};

TEST_F(ImageDrawTest, PlainRectLandsOnItsOutputPixels) {
    // Canvas (100, 200) 400 x 300 is output (50, 100) 200 x 150 at 540 x 960.
    const Frame frame = drawOne(image({100, 200, 400, 300}, colour(kInk)));
    // The rectangle includes its first pixel and ends before 50 + 200 = 250 and 100 + 150 = 250,
    // so 249 is the last inked column and row.
    EXPECT_EQ(frame.at(50, 100), kInkRgb);
    EXPECT_EQ(frame.at(249, 249), kInkRgb);
    EXPECT_EQ(frame.at(49, 100), kWhite);
    EXPECT_EQ(frame.at(50, 99), kWhite);
    EXPECT_EQ(frame.at(250, 249), kWhite);
    EXPECT_EQ(frame.at(249, 250), kWhite);
    // With true, ink inside the area is counted; with false, ink outside it. Together they prove
    // that the area is full and nothing spills.
    EXPECT_EQ(frame.inkCount({50, 100, 200, 150}, kWhite, true), 200 * 150);
    EXPECT_EQ(frame.inkCount({50, 100, 200, 150}, kWhite, false), 0);
}

TEST_F(ImageDrawTest, TranslucentColourBlendsOverWhatIsBelow) {
    DrawList list;
    list.add(image({0, 0, 1080, 1920}, colour(Color::black())));
    list.add(image({0, 0, 1080, 1920}, colour(Color::white().withAlpha(0.5f))));
    const Rgb mid = draw(*renderer, list).at(270, 480);
    // Half of white over black is 127.5, so the check allows for rounding either way.
    EXPECT_TRUE(near(mid, {128, 128, 128})) << mid;
}

TEST_F(ImageDrawTest, RoundedPanelLeavesItsCornersToTheBackground) {
    ImageDraw panel = colour(kInk);
    panel.cornerRadius = 40; // 20 output pixels
    const Frame frame = drawOne(image({100, 200, 400, 300}, panel));
    for (auto [x, y] : {std::pair{50, 100}, {249, 100}, {50, 249}, {249, 249}}) {
        EXPECT_EQ(frame.at(x, y), kWhite) << x << "," << y;
    }
    EXPECT_EQ(frame.at(150, 175), kInkRgb);
    // Straight edges are whole, and the arc is partly covered (anti-aliased) near 45 degrees.
    EXPECT_EQ(frame.at(150, 100), kInkRgb);
    EXPECT_EQ(frame.at(50, 175), kInkRgb);
    // The corner's circle has its centre at (70, 120) and radius 20. Pixel (55, 105) has its
    // nearest corner 19.8 away and its middle 20.5 away, so it is partly covered. Pixel (58, 108)
    // lies at most 17 away and is whole.
    const Rgb arc = frame.at(50 + 5, 100 + 5);
    EXPECT_NE(arc, kWhite);
    const Rgb inside = frame.at(50 + 8, 100 + 8);
    EXPECT_EQ(inside, kInkRgb);
}

TEST_F(ImageDrawTest, CornerRadiusLargerThanThePanelMakesAPill) {
    ImageDraw pill = colour(kInk);
    // The radius has to be cut to half the shorter side, here 50 canvas units or 25 output pixels,
    // which makes both ends half circles.
    pill.cornerRadius = 5000;
    const Frame frame = drawOne(image({100, 200, 400, 100}, pill));
    EXPECT_EQ(frame.at(50, 100), kWhite);
    EXPECT_EQ(frame.at(150, 125), kInkRgb);
    EXPECT_EQ(frame.at(51, 125), kInkRgb); // middle of the round end
}

struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    // The meaning depends on the method. In the cases below, horizontal uses 0 for left and 1 for
    // right, vertical 0 for bottom and 1 for top, and radial 0 to 3 for bottom, right, top and
    // left.
    FillOrigin origin;
    bool clockwise;
    // Which quarters show ink: top-left, top-right, bottom-left, bottom-right.
    bool quarters[4];
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FillCase.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class FillTest : public ImageDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillsTheExpectedQuarters) {
    const FillCase& c = GetParam();
    ImageDraw fill = colour(kInk);
    fill.fillMethod = c.method;
    fill.fillAmount = c.amount;
    fill.fillOrigin = c.origin;
    fill.fillClockwise = c.clockwise;
    // Output (100, 100) 200 x 200; quarter centres 50 px in from the corners.
    const Frame frame = drawOne(image({200, 200, 400, 400}, fill));
    const std::pair<int, int> centres[] = {{150, 150}, {250, 150}, {150, 250}, {250, 250}};
    for (int q = 0; q < 4; ++q) {
        const Rgb seen = frame.at(centres[q].first, centres[q].second);
        EXPECT_EQ(seen == kInkRgb, c.quarters[q]) << c.name << " quarter " << q << " " << seen;
        // A quarter without ink must be pure background; a half-blended colour would pass the
        // check above but fails here.
        if (!c.quarters[q]) {
            EXPECT_EQ(seen, kWhite) << c.name << " quarter " << q;
        }
    }
    EXPECT_EQ(frame.inkCount({100, 100, 200, 200}, kWhite, false), 0) << c.name;
}

// Radial fills sweep from their origin. From the left, clockwise, three quarters pass top-left,
// top-right and bottom-right, leaving bottom-left empty. Amounts outside 0 to 1 act as the nearer
// limit, and without a method the amount has no effect, so even 0 draws the whole panel.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(
        FillCase{"horizontal_left", FillMethod::Horizontal, 0.5f, 0, true, {1, 0, 1, 0}},
        FillCase{"horizontal_right", FillMethod::Horizontal, 0.5f, 1, true, {0, 1, 0, 1}},
        FillCase{"vertical_bottom", FillMethod::Vertical, 0.5f, 0, true, {0, 0, 1, 1}},
        FillCase{"vertical_top", FillMethod::Vertical, 0.5f, 1, true, {1, 1, 0, 0}},
        FillCase{"radial_top_cw", FillMethod::Radial360, 0.25f, 2, true, {0, 1, 0, 0}},
        FillCase{"radial_top_ccw", FillMethod::Radial360, 0.25f, 2, false, {1, 0, 0, 0}},
        FillCase{"radial_bottom_cw", FillMethod::Radial360, 0.25f, 0, true, {0, 0, 1, 0}},
        FillCase{"radial_right_cw", FillMethod::Radial360, 0.5f, 1, true, {0, 0, 1, 1}},
        FillCase{
            "radial_left_cw_three_quarters", FillMethod::Radial360, 0.75f, 3, true, {1, 1, 0, 1}},
        FillCase{"amount_above_one_is_whole", FillMethod::Radial360, 1.5f, 0, true, {1, 1, 1, 1}},
        FillCase{"amount_below_zero_is_empty", FillMethod::Horizontal, -1, 0, true, {0, 0, 0, 0}},
        FillCase{"no_method_ignores_amount", FillMethod::None, 0, 0, true, {1, 1, 1, 1}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ImageDrawTest, HorizontalFillCutsOnTheHalfPixelBoundary) {
    ImageDraw fill = colour(kInk);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.5f;
    const Frame frame = drawOne(image({200, 200, 400, 400}, fill));
    // The panel spans output columns 100 to 299, so half of it ends exactly between 199 and 200,
    // with no blended column.
    EXPECT_EQ(frame.at(199, 150), kInkRgb);
    EXPECT_EQ(frame.at(200, 150), kWhite);
}

TEST_F(ImageDrawTest, RotationTurnsAboutTheCentreClockwise) {
    // A bar across, turned 90 degrees, stands upright about the same centre.
    DrawCommand bar = image({340, 940, 400, 40}, colour(kInk));
    // The bar's centre is output (270, 480), and it reaches 100 pixels each way and 10 to each
    // side. Points 90 pixels out are therefore inside along its length and outside across it.
    bar.rotation = 90;
    const Frame frame = drawOne(bar);
    EXPECT_EQ(frame.at(270, 480), kInkRgb);
    EXPECT_EQ(frame.at(270, 480 - 90), kInkRgb);
    EXPECT_EQ(frame.at(270, 480 + 90), kInkRgb);
    EXPECT_EQ(frame.at(270 - 90, 480), kWhite);
    EXPECT_EQ(frame.at(270 + 90, 480), kWhite);

    // 45 degrees clockwise on screen: the right end goes down.
    bar.rotation = 45;
    const Frame turned = drawOne(bar);
    // 60 right and 60 down is about 85 pixels along the bar, within its reach of 100. The mirrored
    // point above stays white, which settles the direction of the turn.
    EXPECT_EQ(turned.at(270 + 60, 480 + 60), kInkRgb);
    EXPECT_EQ(turned.at(270 + 60, 480 - 60), kWhite);
}

TEST_F(ImageDrawTest, TurnedTranslucentPanelBlendsOnce) {
    DrawList list;
    list.add(image({0, 0, 1080, 1920}, colour(Color::black())));
    ImageDraw panel = colour(Color::white().withAlpha(0.5f));
    panel.cornerRadius = 30;
    DrawCommand turned = image({340, 760, 400, 400}, panel);
    turned.rotation = 30;
    list.add(turned);
    const Frame frame = draw(*renderer, list);
    // White at half strength gives about 128 when blended once; overlapping pieces would blend
    // twice and give about 191.
    EXPECT_TRUE(near(frame.at(270, 480), {128, 128, 128}, 4)) << frame.at(270, 480);
    // At 30 degrees the panel's side is about 115 pixels left of the centre, so 140 is outside it.
    EXPECT_EQ(frame.at(270 - 140, 480), (Rgb{0, 0, 0}));
}

TEST_F(ImageDrawTest, TurnedRoundedPanelsHaveNoSeamsBetweenTheirPieces) {
    // Small discs and panels at odd places and angles, as balls in the world are drawn.
    for (float degrees : {17.0f, 33.0f, 71.0f, 143.0f}) {
        for (float x : {100.3f, 217.8f}) {
            SCOPED_TRACE(std::to_string(degrees) + " at " + std::to_string(x));
            ImageDraw disc = colour(kInk);
            // Half the side of 91, so the panel is a full disc, 22.75 output pixels in radius.
            disc.cornerRadius = 45.5f;
            DrawCommand turned = image({x, 300.6f, 91, 91}, disc);
            turned.rotation = degrees;
            const Frame frame = drawOne(turned);
            // Every pixel well inside the disc is its colour.
            const int cx = static_cast<int>((x + 45.5f) / 2);
            const int cy = static_cast<int>((300.6f + 45.5f) / 2);
            int off = 0;
            for (int dy = -15; dy <= 15; ++dy) {
                for (int dx = -15; dx <= 15; ++dx) {
                    // Looking only within 15 pixels leaves room for the centre being cut to whole
                    // pixels and for the soft rim. Any miss here is therefore a gap or seam.
                    if (dx * dx + dy * dy <= 15 * 15 &&
                        !near(frame.at(cx + dx, cy + dy), kInkRgb, 6)) {
                        ++off;
                    }
                }
            }
            EXPECT_EQ(off, 0);
        }
    }
}

TEST_F(ImageDrawTest, ClipLimitsTheCommand) {
    DrawCommand clipped = image({0, 0, 1080, 1920}, colour(kInk));
    clipped.clip = RectF{200, 400, 200, 200};
    const Frame frame = drawOne(clipped);
    // The clip is in canvas units too: (200, 400) 200 x 200 becomes output (100, 200) 100 x 100.
    EXPECT_EQ(frame.inkCount({100, 200, 100, 100}, kWhite, true), 100 * 100);
    EXPECT_EQ(frame.inkCount({100, 200, 100, 100}, kWhite, false), 0);
}

TEST_F(ImageDrawTest, LayersDrawInOrderAndKeepTheOrderOfAdditionWithinALayer) {
    DrawList list;
    list.add(image({0, 0, 1080, 1920}, colour(Color::hex(0x0000FF)), 5));
    list.add(image({0, 0, 1080, 1920}, colour(Color::hex(0x00FF00)), 1));
    list.add(image({0, 0, 540, 1920}, colour(Color::hex(0xFF0000)), 5));
    const Frame frame = draw(*renderer, list);
    // Red was added after blue in the same layer, so it wins on the left half. Green was added
    // after the first blue but has a lower layer, so it must not show.
    EXPECT_EQ(frame.at(100, 100), (Rgb{255, 0, 0}));
    EXPECT_EQ(frame.at(400, 100), (Rgb{0, 0, 255}));
    // The green cover of layer 1 lies wholly under the blue one of layer 5.
    EXPECT_EQ(renderer->stats().commandsDrawn, 2u);
    // A hidden command isn't counted as drawn. Blue is itself not hidden, as red covers only half
    // the canvas.
    EXPECT_EQ(renderer->stats().commandsHidden, 1u);
}

TEST_F(ImageDrawTest, DegenerateCommandsDrawNothing) {
    DrawList list;
    list.add(image({100, 100, 0, 300}, colour(kInk)));
    list.add(image({100, 100, -50, 300}, colour(kInk)));
    list.add(image({100, 100, 300, 300}, colour(kInk.withAlpha(0))));
    DrawCommand nan = image({100, 100, 300, 300}, colour(kInk));
    nan.rotation = std::numeric_limits<float>::quiet_NaN();
    // The clip lies beyond the canvas, so nothing may show whatever the undefined angle does.
    nan.clip = RectF{5000, 5000, 10, 10};
    list.add(nan);
    // Its right edge is -1e30 + 1e30 = 0, so it ends where the canvas begins.
    list.add(image({-1e30f, 0, 1e30f, 1e30f}, colour(kInk)));
    TextDraw nonsense;
    nonsense.text = "x";
    nonsense.fontSize = std::numeric_limits<float>::quiet_NaN();
    nonsense.lineSpacing = std::numeric_limits<float>::infinity();
    DrawCommand far = text({1e20f, 1e20f, 1e25f, 1e25f}, nonsense);
    // This clip spans the whole canvas, so the clip can't be what drops the text; its far-off
    // place and undefined size have to be handled.
    far.clip = RectF{-1e30f, -1e30f, 3e30f, 3e30f};
    list.add(far);
    const Frame frame = draw(*renderer, list);
    // An empty area with false counts ink over the whole frame.
    EXPECT_EQ(frame.inkCount({0, 0, 0, 0}, kWhite, false), 0);
}

} // namespace
} // namespace rendertest
