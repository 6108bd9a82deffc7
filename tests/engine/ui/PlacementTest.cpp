/*
 * Checks how placementOf() turns anchors, pivot, size, scale and local position into a rectangle
 * on the canvas. Inputs are y up, with anchors running from (0, 0) at the bottom left to (1, 1) at
 * the top right of the parent; the resulting rectangle is y down from the top left. The table
 * covers one object directly on the 1080 x 1920 canvas, and the nested tests follow scale,
 * rotation and offsets through a parent. An object off any canvas has no placement, so the result
 * is tested before use where that can happen.
 */
#include "engine/ui/Placement.hpp"

#include "UiFixture.hpp"

#include <gtest/gtest.h>

namespace {

using engine::RectTransform;
using engine::Vec3;
using engine::ui::placementOf;
using uitest::RectF;
using uitest::Vec2;

// Compares side by side with a small tolerance, because the values come out of float arithmetic,
// and so a failure names the side that is off.
void expectRect(const RectF& got, const RectF& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.w, want.w, 1e-3);
    EXPECT_NEAR(got.h, want.h, 1e-3);
}

struct RectCase {
    const char* name;
    // sizeDelta is added to the span between the anchors. Where the anchors coincide it is the
    // size itself; over the full width, -40 gives 1080 - 40 = 1040.
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vec3 scale{1, 1, 1};
    Vec3 localPosition{};
    RectF expected; // y down, on the 1080 x 1920 canvas
};

class RectOnCanvas : public uitest::UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectOnCanvas, ComputesTheCanvasRectangle) {
    const RectCase& c = GetParam();
    auto& o = engine::ui::createUiObject(engine(), "o", canvas);
    // Replaces the whole rect. Scale and local position belong to the transform and are set
    // separately below.
    o.rect() =
        RectTransform{c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition, {}, {}};
    o.transform().localScale = c.scale;
    o.transform().localPosition = c.localPosition;
    auto placement = placementOf(o);
    // Stops here if there is no placement, as the next line dereferences it.
    ASSERT_TRUE(placement);
    expectRect(placement->canvasRect(), c.expected);
}

const Vec2 kMid{0.5f, 0.5f};

// The bottom left pivot with offset (10, 10) has its lower edge at 1920 - 10 = 1910 and a height
// of 1820, so the top is at 90. Scaling by 2 about a bottom left pivot at (540, 960) grows the box
// right and up, to y 960 - 200 = 760, while a centred pivot spreads it evenly to (440, 860). A
// local position of 30 up is added to the anchored offset: 910 - 30 = 880. A width of 1080 - 2000
// is held at 0, which leaves the rectangle at its pivot, x 540.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectOnCanvas,
    ::testing::Values(
        RectCase{"centre", kMid, kMid, kMid, {100, 100}, {}, {1, 1, 1}, {}, {490, 910, 100, 100}},
        RectCase{
            "full_stretch", {0, 0}, {1, 1}, kMid, {0, 0}, {}, {1, 1, 1}, {}, {0, 0, 1080, 1920}},
        RectCase{"stretch_with_negative_size_delta",
                 {0, 0},
                 {1, 1},
                 kMid,
                 {-40, -100},
                 {},
                 {1, 1, 1},
                 {},
                 {20, 50, 1040, 1820}},
        RectCase{"stretch_offset_from_bottom_left_pivot",
                 {0, 0},
                 {1, 1},
                 {0, 0},
                 {-100, -100},
                 {10, 10},
                 {1, 1, 1},
                 {},
                 {10, 90, 980, 1820}},
        RectCase{"top_left_corner",
                 {0, 1},
                 {0, 1},
                 {0, 1},
                 {200, 100},
                 {10, -20},
                 {1, 1, 1},
                 {},
                 {10, 20, 200, 100}},
        RectCase{"bottom_right_corner",
                 {1, 0},
                 {1, 0},
                 {1, 0},
                 {200, 100},
                 {-10, 20},
                 {1, 1, 1},
                 {},
                 {870, 1800, 200, 100}},
        RectCase{"top_band",
                 {0, 1},
                 {1, 1},
                 {0.5f, 1},
                 {0, 200},
                 {0, -50},
                 {1, 1, 1},
                 {},
                 {0, 50, 1080, 200}},
        RectCase{"bottom_left_pivot_at_centre",
                 kMid,
                 kMid,
                 {0, 0},
                 {100, 100},
                 {},
                 {1, 1, 1},
                 {},
                 {540, 860, 100, 100}},
        RectCase{"scale_about_bottom_left_pivot",
                 kMid,
                 kMid,
                 {0, 0},
                 {100, 100},
                 {},
                 {2, 2, 1},
                 {},
                 {540, 760, 200, 200}},
        RectCase{"scale_about_centre_pivot",
                 kMid,
                 kMid,
                 kMid,
                 {100, 100},
                 {},
                 {2, 2, 1},
                 {},
                 {440, 860, 200, 200}},
        RectCase{"local_position_adds_to_anchored_position",
                 kMid,
                 kMid,
                 kMid,
                 {100, 100},
                 {10, 0},
                 {1, 1, 1},
                 {0, 30, 0},
                 {500, 880, 100, 100}},
        RectCase{"size_never_negative",
                 {0, 0},
                 {1, 1},
                 kMid,
                 {-2000, 0},
                 {},
                 {1, 1, 1},
                 {},
                 {540, 0, 0, 1920}}),
    [](const auto& test) { return std::string(test.param.name); });

class NestedRects : public uitest::UiFixture {};

// The insets run left, top, right, bottom: x is 100 + 10, y is 200 + 20, the width 400 - 10 - 30 =
// 360 and the height 400 - 20 - 40 = 340.
TEST_F(NestedRects, ChildAnchorsInsideItsParent) {
    auto& parent = box("parent", {100, 200, 400, 400});
    auto& child = engine::ui::createUiObject(engine(), "child", parent);
    engine::ui::stretch(child, {10, 20, 30, 40});
    expectRect(placementOf(child)->canvasRect(), {110, 220, 360, 340});
}

TEST_F(NestedRects, ParentScaleScalesTheChildsOffsetsAndSize) {
    auto& parent = box("parent", {0, 0, 100, 100});
    parent.transform().localScale = {2, 2, 1};
    auto& child = engine::ui::createUiObject(engine(), "child", parent);
    // Worked through: the offset of 5 becomes 10, so the right and bottom edges lie at 190, and
    // the doubled size of 20 puts the corner at 170.
    engine::ui::shape(child).at({1, 0}, {-5, 5}, {10, 10});
    // Bottom-right of the 200 x 200 parent, offsets doubled too.
    expectRect(placementOf(child)->canvasRect(), {170, 170, 20, 20});
}

TEST_F(NestedRects, ObjectWithoutRectFillsItsParentAtItsLocalPosition) {
    auto& holder = engine().createObject("holder", &canvas);
    // y up, so -50 moves the holder 50 down on the canvas.
    holder.transform().localPosition = {100, -50, 0};
    // Guards the point of the test: with a rect the holder would be placed by its anchors and not
    // fill its parent.
    ASSERT_FALSE(holder.hasRect());
    expectRect(placementOf(holder)->canvasRect(), {100, 50, 1080, 1920});
    auto& child = box("child", {0, 0, 10, 10}, &holder);
    expectRect(placementOf(child)->canvasRect(), {100, 50, 10, 10});
}

TEST_F(NestedRects, CanvasIgnoresItsOwnRectAndObjectsOffCanvasHaveNone) {
    // A canvas is the root that the others are measured from, so giving it a small rect must not
    // shrink it.
    engine::ui::shape(canvas).at({0, 0}, {5, 5}, {10, 10});
    expectRect(placementOf(canvas)->canvasRect(), {0, 0, 1080, 1920});
    auto& loose = engine().createObject("loose");
    EXPECT_FALSE(placementOf(loose));
    EXPECT_FALSE(ui.screenRect(loose));
}

// The angles add up along the parents, 30 + 15 = 45, while canvasRect() stays the rectangle before
// rotation. Code that needs the turned outline has to apply the rotation itself.
TEST_F(NestedRects, RotationAddsUpButLeavesTheRectangle) {
    auto& parent = box("parent", {0, 0, 100, 100});
    parent.transform().localRotation = 30;
    auto& child = box("child", {10, 10, 20, 20}, &parent);
    child.transform().localRotation = 15;
    auto p = placementOf(child);
    EXPECT_FLOAT_EQ(p->rotation, 45);
    expectRect(p->canvasRect(), {10, 10, 20, 20});
}

// screenRect() is empty for an inactive object even though it still has a rect and a canvas, so
// callers check it before dereferencing.
TEST_F(NestedRects, ScreenRectOfInactiveObjectIsNothing) {
    auto& o = box("o", {0, 0, 10, 10});
    expectRect(*ui.screenRect(o), {0, 0, 10, 10});
    o.setActive(false);
    EXPECT_FALSE(ui.screenRect(o));
}

} // namespace
