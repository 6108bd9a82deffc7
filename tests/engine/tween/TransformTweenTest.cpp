/*
 * Checks the tweens that write an object's position, anchored position, scale and rotation, and
 * the one that follows a path. The basic kinds share one table: each row starts a tween and names
 * a reader that turns the changed property into a Vec3, so one loop can check them all. The other
 * tests cover when the start value is read, durations of zero or less, and paths with and without
 * waypoints.
 */
#include "TweenFixture.hpp"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::TweenHandle;
using engine::tween::Tweens;

namespace {

using TransformTweenTest = tweentest::TweenTest;

struct TransformCase {
    const char* name;
    std::function<TweenHandle(Tweens&, GameObject&)> start;
    std::function<Vec3(const GameObject&)> read;
    Vec3 expectedMiddle;
    Vec3 expectedEnd;
};

Vec3 readPosition(const GameObject& o) {
    return o.transform().localPosition;
}
Vec3 readScale(const GameObject& o) {
    return o.transform().localScale;
}
// The single angle goes into x, so rotation fits the same comparison as the vector properties.
Vec3 readRotation(const GameObject& o) {
    return {o.transform().localRotation, 0, 0};
}
Vec3 readAnchored(const GameObject& o) {
    return o.rect().anchoredPosition;
}

// Midpoints allow a tolerance but ends are compared exactly. The targets are mostly fractions a
// float cannot hold exactly, so start + (target - start) could miss by a rounding error.
TEST_F(TransformTweenTest, LinearTweensPassTheMiddleAndLandExactlyOnTheTarget) {
    // Midpoints count from the object's defaults, so scale starts at 1: (1 + 0.3) / 2 = 0.65. The
    // rotation of 725.3 is more than two full turns and must not be wrapped, hence a middle of
    // 362.65.
    const std::vector<TransformCase> cases = {
        {"move",
         [](Tweens& w, GameObject& o) {
             return w.move(o, {10.3f, -7.1f, 2.9f}, 1.0);
         },
         readPosition,
         {5.15f, -3.55f, 1.45f},
         {10.3f, -7.1f, 2.9f}},
        {"moveX",
         [](Tweens& w, GameObject& o) { return w.moveX(o, 9.7f, 1.0); },
         readPosition,
         {4.85f, 0, 0},
         {9.7f, 0, 0}},
        {"moveY",
         [](Tweens& w, GameObject& o) { return w.moveY(o, -3.3f, 1.0); },
         readPosition,
         {0, -1.65f, 0},
         {0, -3.3f, 0}},
        {"moveZ",
         [](Tweens& w, GameObject& o) { return w.moveZ(o, 0.7f, 1.0); },
         readPosition,
         {0, 0, 0.35f},
         {0, 0, 0.7f}},
        {"moveAnchored",
         [](Tweens& w, GameObject& o) {
             return w.moveAnchored(o, {300.1f, -90.7f}, 1.0);
         },
         readAnchored,
         {150.05f, -45.35f, 0},
         {300.1f, -90.7f, 0}},
        {"scale",
         [](Tweens& w, GameObject& o) { return w.scale(o, 0.3f, 1.0); },
         readScale,
         {0.65f, 0.65f, 0.65f},
         {0.3f, 0.3f, 0.3f}},
        {"scale xyz",
         [](Tweens& w, GameObject& o) {
             return w.scale(o, {3.1f, 0.1f, 1}, 1.0);
         },
         readScale,
         {2.05f, 0.55f, 1},
         {3.1f, 0.1f, 1}},
        {"rotate",
         [](Tweens& w, GameObject& o) { return w.rotate(o, 725.3f, 1.0); },
         readRotation,
         {362.65f, 0, 0},
         {725.3f, 0, 0}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = object(c.name);
        // Linear easing makes half the time equal half the distance, which the expected midpoints
        // rely on.
        c.start(tweens, o).ease(Ease::Linear);
        t.advance(0.5);
        const Vec3 middle = c.read(o);
        EXPECT_NEAR(middle.x, c.expectedMiddle.x, 1e-3f);
        EXPECT_NEAR(middle.y, c.expectedMiddle.y, 1e-3f);
        EXPECT_NEAR(middle.z, c.expectedMiddle.z, 1e-3f);
        t.advance(0.5);
        EXPECT_EQ(c.read(o), c.expectedEnd);
        EXPECT_FALSE(tweens.isTweening(o));
        t.step(5);
        EXPECT_EQ(c.read(o), c.expectedEnd) << "nothing moves once it is over";
    }
}

TEST_F(TransformTweenTest, EasedTweenStillLandsExactlyOnTheTarget) {
    GameObject& o = object();
    // 0.37 seconds is 22.2 frames, so the end falls between two frames, and this curve swings past
    // 1 on its way. Neither may show in the final value.
    tweens.move(o, {1.1f, 2.2f, 3.3f}, 0.37).ease(Ease::OutElastic);
    t.advance(0.5);
    EXPECT_EQ(position(o), Vec3(1.1f, 2.2f, 3.3f));
}

TEST_F(TransformTweenTest, StartsFromWhereTheObjectIsWhenItBegins) {
    GameObject& o = object();
    // The start is read when the delay runs out, not at this call. Halfway through play x is 4 +
    // (10 - 4) / 2 = 7; a start of 0 would have given 5.
    tweens.moveX(o, 10, 1.0).ease(Ease::Linear).delay(0.5);
    t.advance(0.25);
    o.transform().localPosition = {4, 1, 0}; // moved by someone else during the delay
    t.advance(0.25);
    EXPECT_EQ(position(o), Vec3(4, 1, 0)) << "untouched during the delay";
    t.advance(0.5);
    EXPECT_NEAR(position(o).x, 7, 1e-3f);
    EXPECT_EQ(position(o).y, 1) << "moveX leaves y alone";
    t.advance(0.5);
    EXPECT_EQ(position(o).x, 10);
}

// Even with no time to play, the call itself moves nothing; the jump and onComplete both happen in
// the next pass.
TEST_F(TransformTweenTest, ZeroOrNegativeDurationJumpsToTheTargetInTheFirstPass) {
    GameObject& o = object();
    bool completed = false;
    tweens.move(o, {5, 5, 5}, -2).onComplete([&] { completed = true; });
    EXPECT_EQ(position(o), Vec3());
    t.step();
    EXPECT_EQ(position(o), Vec3(5, 5, 5));
    EXPECT_TRUE(completed);
}

TEST_F(TransformTweenTest, PathRunsThroughEveryWaypointAndEndsOnTheLast) {
    GameObject& o = object();
    o.transform().localPosition = {0, 0, 0};
    const std::vector<Vec3> waypoints = {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {50, 50, 0}};
    tweens.path(o, waypoints, 2.0).ease(Ease::Linear);
    std::vector<float> nearest(waypoints.size(), 1e9f);
    float longestStep = 0;
    Vec3 previous = position(o);
    // Two seconds are 120 frames; the extra ten let the path finish and show that the object then
    // stays on the last waypoint.
    for (int i = 0; i < 130; ++i) {
        t.step();
        for (std::size_t w = 0; w < waypoints.size(); ++w) {
            nearest[w] = std::min(nearest[w], (position(o) - waypoints[w]).length());
        }
        // The longest distance covered in one frame becomes the tolerance below. If the curve
        // passes through a waypoint between two samples, the closer sample should be nearer than
        // that.
        longestStep = std::max(longestStep, (position(o) - previous).length());
        previous = position(o);
    }
    // Frames are 1/120 of the way apart, so the curve is sampled within a few units of each point.
    for (std::size_t w = 0; w < waypoints.size(); ++w) {
        EXPECT_LT(nearest[w], longestStep) << "waypoint " << w;
    }
    EXPECT_EQ(position(o), waypoints.back());
}

// An empty list gives a warning naming the object, here the fixture's default Box, and the
// position is left alone.
TEST_F(TransformTweenTest, PathWithoutWaypointsWarnsAndStaysPut) {
    GameObject& o = object();
    o.transform().localPosition = {3, 4, 0};
    tweens.path(o, {}, 0.5);
    t.advance(1);
    EXPECT_TRUE(t.logHas("tween path on Box has no waypoints"));
    EXPECT_EQ(position(o), Vec3(3, 4, 0));
}

} // namespace
