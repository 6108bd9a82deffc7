/*
 * Sends pointer events through the input queue to an immediate-mode button and counts the clicks
 * it reports. A probe component asks for the button in onGui, which runs because the render stage
 * installed here calls runGui(). Events are pushed before the step that is to handle them, and the
 * click count is read after the last step.
 */
#include "engine/ui/Gui.hpp"

#include "UiFixture.hpp"

#include <gtest/gtest.h>

namespace {

using engine::input::PointerDown;
using engine::input::PointerMove;
using engine::input::PointerUp;
using uitest::GameObject;
using uitest::Vec2;

// Asks for one invisible button in every onGui and counts the frames it reported a click.
class GuiButtonProbe : public engine::ComponentOf<GuiButtonProbe> {
public:
    // Fractions of the canvas, not pixels: x 0.5 on a width of 1080 is 540, and h 0.25 on a height
    // of 1920 is 480.
    float x = 0, y = 0, w = 0, h = 0;
    int clicks = 0;
    void onGui() override {
        if (engine().services().get<engine::ui::Gui>()->button(x, y, w, h)) {
            ++clicks;
        }
    }
};

// The render stage of these tests: just the immediate-mode layer.
class GuiOnlyStage : public engine::FrameStage {
public:
    void run(engine::Engine& e) override { e.runGui(); }
};

struct GuiCase {
    const char* name;
    uitest::Vec2 press, release;
    int clicks;
};

class GuiButton : public uitest::UiFixture, public ::testing::WithParamInterface<GuiCase> {
protected:
    // The engine keeps a bare pointer to this member. Members are destroyed before the base
    // fixture, so the destructor has to clear the pointer before the base is torn down.
    GuiButton() { engine().stages().render = &stage; }
    ~GuiButton() override { engine().stages().render = nullptr; }
    GuiOnlyStage stage;
};

TEST_P(GuiButton, ClicksWhenPressedAndReleasedInside) {
    // The right half of the top quarter: x 540..1080, y 0..480 in canvas units.
    auto& probe = engine().createObject("probe").addComponent<GuiButtonProbe>();
    probe.x = 0.5f;
    probe.y = 0;
    probe.w = 0.5f;
    probe.h = 0.25f;
    input().push(PointerDown{GetParam().press});
    // The press gets a frame of its own, and the move and release follow in a later one.
    t.step();
    input().push(PointerMove{GetParam().release});
    input().push(PointerUp{GetParam().release});
    // More frames than the release needs, so that a click reported again in a later frame would
    // raise the count above 1.
    t.step(3);
    EXPECT_EQ(probe.clicks, GetParam().clicks);
}

// The left and top edges belong to the button and the right edge does not: x 540 clicks, x 1080
// misses.
INSTANTIATE_TEST_SUITE_P(
    Fractions, GuiButton,
    ::testing::Values(GuiCase{"inside", {800, 200}, {900, 400}, 1},
                      GuiCase{"top_left_corner_is_inside", {540, 0}, {540, 0}, 1},
                      GuiCase{"pressed_outside", {100, 200}, {800, 200}, 0},
                      GuiCase{"released_outside", {800, 200}, {800, 500}, 0},
                      GuiCase{"right_edge_is_outside", {1080, 10}, {1080, 10}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// Nothing registers an Input service here, so even a button over the whole canvas has to answer
// false.
TEST(GuiWithoutInput, NeverClicks) {
    testkit::TestEngine t;
    engine::ui::Gui gui(t.engine());
    EXPECT_FALSE(gui.button(0, 0, 1, 1));
}

} // namespace
