/*
 * Checks the settings chained onto a tween, such as loops, delay, unscaled time and callbacks, and
 * the ways to stop one early. Tests advance the clock to a chosen point within a play and compare
 * the value there with one worked out by hand. Stopping comes in two forms: a plain kill freezes
 * the value, while a completing kill moves it to the end and fires onComplete.
 */
#include "TweenFixture.hpp"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Vec3;
using engine::tween::Ease;
using engine::tween::LoopType;
using ::testing::ElementsAre;

namespace {

using TweenOptionsTest = tweentest::TweenTest;

// The checks fall at 1.5 and 2.5 seconds, halfway through the second and third plays, and at 3.0,
// when the last one ends.
TEST_F(TweenOptionsTest, RestartLoopsPlayFromTheStartEachTimeThenCompleteOnce) {
    GameObject& o = object();
    int completions = 0;
    tweens.moveX(o, 10, 1.0).ease(Ease::Linear).loops(3).onComplete([&] { ++completions; });
    t.advance(1.5);
    EXPECT_NEAR(position(o).x, 5, 1e-3f) << "the second play is halfway";
    t.advance(1.0);
    EXPECT_NEAR(position(o).x, 5, 1e-3f);
    EXPECT_EQ(completions, 0);
    t.advance(0.5);
    EXPECT_EQ(position(o).x, 10);
    EXPECT_EQ(completions, 1);
    t.advance(1.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenOptionsTest, YoyoLoopsGoThereAndBackAlongTheSameCurve) {
    GameObject& o = object();
    tweens.moveX(o, 10, 1.0).ease(Ease::InQuad).loops(2, LoopType::Yoyo);
    t.advance(0.25);
    const float out = position(o).x;
    EXPECT_NEAR(out, 10 * 0.0625f, 1e-3f);
    t.advance(0.75);
    EXPECT_NEAR(position(o).x, 10, 1e-3f);
    // At 1.75 seconds the way back has a quarter left, so the value matches the one at 0.25: 10 *
    // 0.0625 = 0.625. Easing the return as a fresh InQuad would give 10 - 5.625 = 4.375.
    t.advance(0.75);
    EXPECT_NEAR(position(o).x, out, 1e-3f) << "on the way back, mirrored in time";
    t.advance(0.25);
    EXPECT_EQ(position(o).x, 0) << "an even number of yoyo plays ends at the start";
    EXPECT_FALSE(tweens.isTweening(o));
}

TEST_F(TweenOptionsTest, ForeverLoopsNeverCompleteUntilKilled) {
    GameObject& o = object();
    bool completed = false;
    auto handle =
        tweens.scale(o, 2, 0.2).loops(-1, LoopType::Yoyo).onComplete([&] { completed = true; });
    // Ten seconds hold fifty plays of 0.2 seconds, and none of them may count as completion.
    t.advance(10);
    EXPECT_TRUE(handle.active());
    EXPECT_FALSE(completed);
    handle.kill();
    EXPECT_FALSE(handle.active());
    const Vec3 frozen = o.transform().localScale;
    t.step(3);
    EXPECT_EQ(o.transform().localScale, frozen);
    EXPECT_FALSE(completed);
}

TEST_F(TweenOptionsTest, KillLeavesTheValueWhereItIsAndCompleteJumpsToTheEnd) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    auto first = tweens.moveX(a, 10, 1.0).ease(Ease::Linear).onComplete(note("A done"));
    auto second = tweens.moveX(b, 10, 1.0).ease(Ease::Linear).onComplete(note("B done"));
    t.advance(0.5);
    EXPECT_TRUE(tweens.kill(first.id()));
    // Completion runs inside this call, so its stamp is frame 30, with no further step needed.
    EXPECT_TRUE(tweens.kill(second.id(), true));
    EXPECT_NEAR(position(a).x, 5, 1e-3f);
    EXPECT_EQ(position(b).x, 10);
    t.advance(1.0);
    EXPECT_NEAR(position(a).x, 5, 1e-3f);
    EXPECT_THAT(journal, ElementsAre("B done@30"));
    EXPECT_FALSE(tweens.kill(first.id())) << "already over";
}

// The second play runs backwards, so its end is the starting value 0. Stopped during a forward
// play, it would end at 10.
TEST_F(TweenOptionsTest, CompletingAForeverYoyoEndsTheCurrentPlay) {
    GameObject& o = object();
    auto handle = tweens.moveX(o, 10, 1.0).loops(-1, LoopType::Yoyo);
    t.advance(1.5); // on the way back
    handle.kill(true);
    EXPECT_EQ(position(o).x, 0);
}

TEST_F(TweenOptionsTest, KillAllAndIsTweeningWorkByTarget) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    tweens.moveX(a, 10, 1.0);
    tweens.scale(a, 2, 1.0).delay(3);
    tweens.moveX(b, 10, 1.0).onComplete(note("B done"));
    EXPECT_TRUE(tweens.isTweening(a)) << "a tween waiting out its delay counts";
    EXPECT_EQ(tweens.count(), 3u);
    EXPECT_EQ(tweens.killAll(a), 2);
    EXPECT_FALSE(tweens.isTweening(a));
    EXPECT_TRUE(tweens.isTweening(b));
    EXPECT_EQ(tweens.killAll(b, true), 1);
    EXPECT_EQ(position(b).x, 10);
    // No frame has run yet, so completing stamps frame 0.
    EXPECT_THAT(journal, ElementsAre("B done@0"));
    // Four seconds outlast the 3 second delay plus the 1 second scale, so a delayed tween that
    // survived the kill would show.
    t.advance(4);
    EXPECT_EQ(position(a), Vec3());
    EXPECT_EQ(a.transform().localScale, Vec3::one());
}

TEST_F(TweenOptionsTest, UnscaledTweensIgnoreTheTimeScale) {
    GameObject& scaled = object("Scaled");
    GameObject& real = object("Real");
    engine().time().timeScale = 0;
    tweens.moveX(scaled, 10, 0.5).ease(Ease::Linear);
    tweens.moveX(real, 10, 0.5).ease(Ease::Linear).unscaledTime();
    // Thirty frames are the full 0.5 seconds of real time, while scaled time stands still.
    t.step(30);
    EXPECT_EQ(position(scaled).x, 0);
    EXPECT_EQ(position(real).x, 10);
}

TEST_F(TweenOptionsTest, OnUpdateRunsEveryFrameOfPlayButNotDuringTheDelay) {
    GameObject& o = object();
    int updates = 0;
    tweens.moveX(o, 1, 0.5).delay(0.5).onUpdate([&] { ++updates; });
    t.advance(0.5 - 1.0 / 60);
    EXPECT_EQ(updates, 0);
    t.advance(1.0);
    // Play covers frames 30 to 60 with both ends included, so the count is 31. The frame that uses
    // up the delay already updates.
    EXPECT_EQ(updates, 31);
}

// A throws at 0.1 seconds, while B still has half its time to go and must reach its target.
TEST_F(TweenOptionsTest, AnExceptionInACallbackIsLoggedAndOtherTweensCarryOn) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    tweens.moveX(a, 1, 0.1).onComplete([] { throw std::runtime_error("boom"); });
    tweens.moveX(b, 1, 0.2);
    t.advance(0.5);
    EXPECT_TRUE(t.logHas("tween onComplete failed: boom"));
    EXPECT_EQ(position(b).x, 1);
}

} // namespace
