/*
 * Checks how queued input events are spread over frames. Tests push events and call beginFrame(),
 * which applies them in order but stops before a second press or release of the same pointer or
 * key, leaving the rest for later frames. That way code that polls once a frame sees a quick tap
 * as a press and then a release. The last tests run InputStage inside an engine, where it passes
 * on a quit request and reports a missing service.
 */
#include "engine/input/Input.hpp"

#include "engine/input/InputStage.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace engine::input;
using engine::Vec2;

// down is a state that lasts; pressed and released hold for the one frame in which it changes.
struct Frame {
    bool down, pressed, released;
};

void expectPointer(const Input& in, Frame f, int frame) {
    // Names the frame in failure messages, since this helper is called several times in a test.
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(in.pointerDown(), f.down);
    EXPECT_EQ(in.pointerPressedThisFrame(), f.pressed);
    EXPECT_EQ(in.pointerReleasedThisFrame(), f.released);
}

// The first frame takes the press and the move after it, then stops at the release. The last move
// waits behind that release, so the position reads (15, 25) first and (50, 60) a frame later.
TEST(InputQueue, SameFrameDownAndUpShowAsTwoFrames) {
    Input in;
    in.push(PointerDown{{10, 20}});
    in.push(PointerMove{{15, 25}});
    in.push(PointerUp{{30, 40}});
    in.push(PointerMove{{50, 60}});

    in.beginFrame();
    expectPointer(in, {true, true, false}, 1);
    EXPECT_EQ(in.pointerPosition(), (Vec2{15, 25}));
    EXPECT_EQ(in.pressPosition(), (Vec2{10, 20}));

    in.beginFrame();
    expectPointer(in, {false, false, true}, 2);
    EXPECT_EQ(in.pointerPosition(), (Vec2{50, 60}));
    EXPECT_EQ(in.releasePosition(), (Vec2{30, 40}));
    EXPECT_EQ(in.pendingEvents(), 0u);

    // With the queue empty, a frame still has to clear the released flag.
    in.beginFrame();
    expectPointer(in, {false, false, false}, 3);
}

TEST(InputQueue, TwoTapsInOneFrameTakeFourFrames) {
    Input in;
    for (int i = 0; i < 2; ++i) {
        in.push(PointerDown{{1, 1}});
        in.push(PointerUp{{1, 1}});
    }
    const Frame expected[] = {{true, true, false},
                              {false, false, true},
                              {true, true, false},
                              {false, false, true},
                              {false, false, false}};
    for (int i = 0; i < 5; ++i) {
        in.beginFrame();
        expectPointer(in, expected[i], i + 1);
    }
}

// The back key and the pointer are counted apart: both presses fit in frame 1 although they are
// different events, and both releases follow in frame 2.
TEST(InputQueue, BackKeyKeepsBothTransitionsAndDoesNotHoldUpThePointer) {
    Input in;
    in.push(BackDown{});
    in.push(PointerDown{{5, 5}});
    in.push(BackUp{});
    in.push(PointerUp{{5, 5}});

    in.beginFrame();
    EXPECT_TRUE(in.backPressedThisFrame());
    EXPECT_TRUE(in.backDown());
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_FALSE(in.backReleasedThisFrame());

    in.beginFrame();
    EXPECT_TRUE(in.backReleasedThisFrame());
    EXPECT_FALSE(in.backDown());
    EXPECT_FALSE(in.backPressedThisFrame());
    EXPECT_TRUE(in.pointerReleasedThisFrame());
}

// A second down while already down moves the pointer to (2, 2) but keeps the press position at (1,
// 1). It is no transition, so it does not hold back the queue either.
TEST(InputQueue, RepeatedDownIsNotASecondPress) {
    Input in;
    in.push(PointerDown{{1, 1}});
    in.push(PointerDown{{2, 2}});
    in.push(BackDown{});
    in.push(BackDown{});
    in.beginFrame();
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_EQ(in.pointerPosition(), (Vec2{2, 2}));
    EXPECT_EQ(in.pressPosition(), (Vec2{1, 1}));
    EXPECT_EQ(in.pendingEvents(), 0u);
}

TEST(InputQueue, WheelAndMovesAddUpWithinAFrameAndResetAfter) {
    Input in;
    in.push(PointerMove{{100, 100}});
    // Settles the pointer at (100, 100) first, so the next delta is 130 - 100 = 30 and 80 - 100 =
    // -20 over both moves.
    in.beginFrame();
    in.push(Wheel{1});
    in.push(Wheel{2});
    in.push(PointerMove{{110, 90}});
    in.push(PointerMove{{130, 80}});
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.wheelDelta(), 3);
    EXPECT_EQ(in.pointerDelta(), (Vec2{30, -20}));
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.wheelDelta(), 0);
    EXPECT_EQ(in.pointerDelta(), (Vec2{0, 0}));
}

class InputStageTest : public testkit::EngineTest {};

TEST_F(InputStageTest, ClosedWindowStopsTheEngine) {
    auto& in = engine().services().set(std::make_shared<Input>());
    InputStage stage;
    engine().stages().input = &stage;
    t.step();
    EXPECT_FALSE(engine().quitRequested());
    in.push(Quit{});
    t.step();
    EXPECT_TRUE(in.quitRequested());
    EXPECT_TRUE(engine().quitRequested());
    // The stage is a local variable and the engine belongs to the fixture, so the pointer must be
    // cleared before the stage goes out of scope.
    engine().stages().input = nullptr;
}

TEST_F(InputStageTest, MissingInputServiceIsReportedOnce) {
    InputStage stage;
    engine().stages().input = &stage;
    // Three frames without the service, and still a single log line.
    t.step(3);
    EXPECT_EQ(t.logCount("no Input service"), 1u);
    engine().stages().input = nullptr;
}

} // namespace
