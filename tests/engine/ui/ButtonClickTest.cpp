/*
 * Feeds pointer events into the input queue and checks when a Button clicks and how it looks while
 * held. The fixture puts one button on the canvas and counts its clicks; tests push events or tap,
 * step frames, then compare. Queued events are read during a step, so nothing changes until one
 * runs.
 */
#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using engine::input::PointerDown;
using engine::input::PointerMove;
using engine::input::PointerUp;
using engine::ui::Button;
using uitest::GameObject;
using uitest::Vec2;

class ButtonClick : public uitest::UiFixture {
protected:
    ButtonClick()
        : buttonObject(box("button", {100, 100, 200, 100})),
          button(buttonObject.addComponent<Button>()) {
        button.addListener([this] { ++clicks; });
    }

    // Declared before button, which is initialised from it; members are initialised in this order.
    GameObject& buttonObject;
    Button& button;
    int clicks = 0;
};

TEST_F(ButtonClick, QueuedDownAndUpOnTheButtonClickOnce) {
    // Both events are queued before the first step, yet the release is held over to the second, so
    // even a very quick tap shows the pressed look for a frame.
    input().push(PointerDown{{150, 150}});
    input().push(PointerUp{{160, 150}});
    t.step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.pressed());
    t.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.pressed());
    t.step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClick, PressElsewhereAndReleaseOnTheButtonIsNoClick) {
    box("other", {500, 500, 100, 100});
    // One press starts on another box, the other where no box lies; both move onto the button
    // before releasing.
    for (Vec2 start : {Vec2{550, 550}, Vec2{900, 1800}}) {
        input().push(PointerDown{start});
        input().push(PointerMove{{150, 150}});
        input().push(PointerUp{{150, 150}});
        t.step(2);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClick, ReleaseOutsideIsNoClickAndDropsThePressedLook) {
    input().push(PointerDown{{150, 150}});
    t.step();
    EXPECT_TRUE(button.pressed());
    // While the pointer is held, the look follows it: leaving drops the press, returning restores
    // it.
    input().push(PointerMove{{700, 700}});
    t.step();
    EXPECT_FALSE(button.pressed());
    input().push(PointerMove{{150, 150}});
    t.step();
    EXPECT_TRUE(button.pressed());
    input().push(PointerMove{{700, 700}});
    input().push(PointerUp{{700, 700}});
    t.step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClick, ChildGraphicClicksTheButtonAbove) {
    // Placed relative to the button, so on screen the label spans (110, 110) to (160, 160) and the
    // tap at (120, 120) lands on it.
    auto& label = box("label", {10, 10, 50, 50}, &buttonObject);
    label.addComponent<engine::ui::Text>("OK");
    tap({120, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClick, CoveredOrNotInteractableButtonDoesNotClick) {
    // A later sibling lies on top, so it takes the tap at (150, 150).
    auto& cover = box("cover", {0, 0, 1080, 400});
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    cover.setActive(false);
    button.interactable = false;
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    button.setEnabled(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    button.setEnabled(true);
    button.interactable = true;
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClick, HandlersRunInOrderAndMayDeactivateTheButton) {
    std::vector<int> order;
    button.removeAllListeners();
    // Neither the deactivation, the destroy nor the exception may cut the round short: later
    // listeners still run, and the exception ends up in the log.
    button.addListener([&] {
        order.push_back(1);
        buttonObject.setActive(false);
    });
    button.addListener([&] {
        order.push_back(2);
        engine().destroy(buttonObject);
    });
    button.addListener([&] { throw std::runtime_error("boom"); });
    button.addListener([&] { order.push_back(3); });
    // Tells afterwards whether the object is gone, without reading through buttonObject, which no
    // longer refers to a live object by then.
    engine::Ref<GameObject> ref(buttonObject);
    tap({150, 150});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(t.logHas("Button button onClick failed: boom"));
    EXPECT_FALSE(ref);
}

TEST_F(ButtonClick, ColourTintAndPressScaleFollowThePress) {
    auto& image = *buttonObject.getComponent<engine::ui::Image>();
    buttonObject.rect().pivot = {0.5f, 0.5f};
    // Same rectangle as before, now placed by its centre (200, 150), with y negative downwards.
    // Scaled by 0.9 it is 180 by 90, from 200 - 90 = 110 and 150 - 45 = 105.
    buttonObject.rect().anchoredPosition = {200, -150};
    button.scaleOnPress = true;
    button.pressedScale = 0.9f;
    button.fadeDuration = 0;
    t.step();
    EXPECT_EQ(image.transitionTint, button.colors.normal);
    input().push(PointerDown{{150, 150}});
    t.step();
    EXPECT_EQ(image.transitionTint, button.colors.pressed);
    // Shrunk about its centre.
    EXPECT_EQ(*ui.screenRect(buttonObject), (uitest::RectF{110, 105, 180, 90}));
    input().push(PointerUp{{150, 150}});
    t.step();
    EXPECT_EQ(image.transitionTint, button.colors.normal);
    EXPECT_EQ(ui.screenRect(buttonObject)->w, 200);
    button.interactable = false;
    t.step();
    EXPECT_EQ(image.transitionTint, button.colors.disabled);
}

TEST_F(ButtonClick, FeedbackEasesOverTheFadeDuration) {
    button.scaleOnPress = true;
    button.fadeDuration = 0.1f;
    input().push(PointerDown{{150, 150}});
    t.step();
    // One frame into a 0.1 s ease, the scale lies strictly between its two ends.
    EXPECT_GT(button.feedbackScale(), button.pressedScale);
    EXPECT_LT(button.feedbackScale(), 1);
    t.advance(0.1);
    EXPECT_FLOAT_EQ(button.feedbackScale(), button.pressedScale);
}

TEST_F(ButtonClick, PressOnOneButtonAndReleaseOnItsNeighbourClicksNeither) {
    auto& right = box("right", {300, 100, 200, 100});
    int rightClicks = 0;
    right.addComponent<Button>().addListener([&] { ++rightClicks; });
    // The buttons share the edge x = 300, which belongs to the right one: 299.5 presses the left,
    // 300 releases on the right.
    input().push(PointerDown{{299.5f, 150}});
    input().push(PointerUp{{300, 150}});
    t.step(2);
    EXPECT_EQ(clicks + rightClicks, 0);
    tap({300, 150});
    EXPECT_EQ(rightClicks, 1);
}

} // namespace
