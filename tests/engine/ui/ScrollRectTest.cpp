/*
 * Checks scrolling inside a fixed viewport by drag, wheel, normalized position and coasting. A
 * test queues input events, steps the engine to have them handled, then reads the content's
 * anchored position. With 3000 of content in a 1000 tall view, that offset runs from 0 at the top
 * to 2000 at the bottom. The fixture turns inertia off so that offsets are exact; the coasting
 * tests turn it back on.
 */
#include "engine/ui/ScrollRect.hpp"

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

namespace {

using engine::input::PointerDown;
using engine::input::PointerMove;
using engine::input::PointerUp;
using engine::input::Wheel;
using engine::ui::ScrollRect;
using uitest::GameObject;
using uitest::Vec2;

// A 1000 tall viewport 200 below the top of the canvas over a 3000 tall content, which has a
// button at its top.
class ScrollView : public uitest::UiFixture {
protected:
    // Members are initialised in declaration order, which matters here: scroll and content need
    // view, and item needs content. Unscrolled, the item covers 300 to 400 on the screen, so a
    // press at y 350 lands on it.
    ScrollView()
        : view(box("view", {0, 200, 1080, 1000})), scroll(view.addComponent<ScrollRect>()),
          content(engine::ui::createUiObject(engine(), "content", view)),
          item(box("item", {100, 100, 300, 100}, &content)) {
        engine::ui::shape(content).topBand(3000);
        scroll.content = &content;
        scroll.inertia = false;
        item.addComponent<engine::ui::Button>().addListener([this] { ++clicks; });
    }

    float offset() const { return content.rect().anchoredPosition.y; }

    // Steps once per point, so each move gets a frame of its own. The caller pushes the press
    // before and the release after.
    void dragTo(std::initializer_list<Vec2> points) {
        for (Vec2 p : points) {
            input().push(PointerMove{p});
            t.step();
        }
    }

    GameObject& view;
    ScrollRect& scroll;
    GameObject& content;
    GameObject& item;
    int clicks = 0;
};

TEST_F(ScrollView, DragPastTheThresholdScrollsAndCancelsTheClick) {
    input().push(PointerDown{{200, 350}});
    t.step();
    // The first move, of 10, stays under the threshold; the second makes it 50 and starts the
    // drag. Scrolling counts from 340, the last point before that, so the first 10 are missing
    // from the offset.
    dragTo({{200, 340}, {200, 300}, {200, 100}});
    input().push(PointerUp{{200, 100}});
    t.step();
    // The content follows the pointer from the frame the drag began: 40 + 200 up.
    EXPECT_FLOAT_EQ(offset(), 240);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1 - 240.0f / 2000);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item.getComponent<engine::ui::Button>()->pressed());
}

TEST_F(ScrollView, MoveWithinTheThresholdStillClicks) {
    input().push(PointerDown{{200, 350}});
    t.step();
    // 10 across and 10 up is about 14 in all, still a tap.
    dragTo({{210, 340}});
    input().push(PointerUp{{210, 340}});
    t.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollView, DragIsClampedAtTheTop) {
    input().push(PointerDown{{200, 350}});
    t.step();
    dragTo({{200, 500}, {200, 900}});
    input().push(PointerUp{{200, 900}});
    t.step();
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollView, WheelScrollsAndClampsAtBothEnds) {
    // The wheel acts on the view under the pointer, so the pointer has to be inside it first.
    input().push(PointerMove{{540, 700}});
    input().push(Wheel{-1});
    t.step();
    EXPECT_FLOAT_EQ(offset(), scroll.wheelStep);
    input().push(Wheel{-100});
    t.step();
    EXPECT_FLOAT_EQ(offset(), 2000);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    input().push(Wheel{100});
    t.step();
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollView, WheelOutsideTheViewDoesNothing) {
    input().push(PointerMove{{540, 1500}});
    input().push(Wheel{-1});
    t.step();
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollView, NormalizedPositionSetsAndReadsTheContentOffset) {
    // 1 is the top and 0 the bottom, so 0.25 gives (1 - 0.25) * 2000 = 1500, at once and without a
    // step. Values out of range are clamped: 7 counts as 1.
    scroll.setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(offset(), 1500);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.25f);
    scroll.setVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollView, ContentSmallerThanTheViewStaysAtTheTop) {
    content.rect().sizeDelta.y = 400;
    // 400 of content in a 1000 view leaves nothing to scroll, so layout has to bring this 300 back
    // to 0.
    content.rect().anchoredPosition.y = 300;
    ui.layout();
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    input().push(PointerMove{{540, 700}});
    input().push(Wheel{-3});
    t.step();
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(ScrollView, LayoutPullsBackContentThatShrank) {
    scroll.setVerticalNormalizedPosition(0);
    // The offset is 2000 by now, but the shorter content allows only 1500 - 1000 = 500.
    content.rect().sizeDelta.y = 1500;
    ui.layout();
    EXPECT_FLOAT_EQ(offset(), 500);
}

TEST_F(ScrollView, ItemsScrolledOutOfTheViewCannotBeTapped) {
    // The item's top edge is 100 into the content: 150 of scrolling puts half of it above.
    scroll.setVerticalNormalizedPosition(1 - 150.0f / 2000);
    // The item now covers 150 to 250 and the view starts at 200, so 170 is on its hidden half and
    // 230 on its visible one.
    ASSERT_EQ(ui.screenRect(item)->y, 150);
    tap({200, 170});
    EXPECT_EQ(clicks, 0);
    tap({200, 230});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollView, ThrownContentCoastsThenStopsWithinBounds) {
    scroll.inertia = true;
    input().push(PointerDown{{200, 1100}});
    t.step();
    dragTo({{200, 1050}, {200, 950}, {200, 850}, {200, 750}});
    const float released = offset();
    input().push(PointerUp{{200, 750}});
    t.step();
    t.advance(0.5);
    EXPECT_GT(offset(), released);
    t.advance(10);
    // Compared exactly: coasting has to end at zero, not merely get very slow.
    EXPECT_EQ(scroll.velocity(), (Vec2{0, 0}));
    EXPECT_GE(offset(), 0);
    EXPECT_LE(offset(), 2000);
}

TEST_F(ScrollView, TouchCatchesCoastingContent) {
    scroll.inertia = true;
    input().push(PointerDown{{200, 1100}});
    t.step();
    dragTo({{200, 1000}, {200, 900}});
    input().push(PointerUp{{200, 900}});
    t.step();
    input().push(PointerDown{{200, 900}});
    t.step();
    const float caught = offset();
    t.step(10);
    EXPECT_FLOAT_EQ(offset(), caught);
}

TEST_F(ScrollView, HorizontalScrollUsesItsOwnAxis) {
    scroll.vertical = false;
    scroll.horizontal = true;
    engine::ui::shape(content)
        .anchors({0, 0}, {0, 1})
        .pivot({0, 0.5f})
        .size(2080, 0)
        .position(0, 0);
    scroll.setHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.x, -500);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
    input().push(PointerDown{{600, 700}});
    t.step();
    // The pointer goes 400 up but only 40 left. With vertical off just the 40 count, taking x from
    // -500 to -540.
    dragTo({{600, 600}, {560, 300}});
    input().push(PointerUp{{560, 300}});
    t.step();
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.x, -540);
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, 0);
}

} // namespace
