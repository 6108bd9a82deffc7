/*
 * Checks tweens that drive plain values: whole-number counters, floats and colours. Each test
 * gives the tween a callback that records or stores what it receives, advances the fixture's
 * clock, then compares the outcome. Expected values follow from the elapsed time and the ease.
 */
#include "TweenFixture.hpp"

#include <gmock/gmock.h>

using engine::Color;
using engine::GameObject;
using engine::tween::Ease;
using engine::tween::LoopType;
using ::testing::ElementsAre;

namespace {

using ValueTweenTest = tweentest::TweenTest;

TEST_F(ValueTweenTest, IntegerCounterStepsUpOnChangesOnlyAndEndsOnTheExactValue) {
    GameObject& o = object();
    std::vector<int> seen;
    tweens.integer(o, 0, 1250, 1.0, [&](int v) { seen.push_back(v); }).ease(Ease::OutCubic);
    t.advance(1.5);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1250);
    EXPECT_LE(seen.size(), 60u) << "at most once a frame";
    // OutCubic flattens near the end, so the last few frames all round to 1250 and the repeats are
    // dropped.
    EXPECT_GE(seen.size(), 40u) << "a frame where the rounded value did not change is quiet";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]);
    }
}

TEST_F(ValueTweenTest, IntegerCounterCountsDownAndReportsEachValueOfASlowCount) {
    GameObject& o = object();
    std::vector<int> seen;
    tweens.integer(o, 3, 0, 1.0, [&](int v) { seen.push_back(v); }).ease(Ease::Linear);
    t.advance(1.0);
    // The start value 3 is not reported, since nothing has changed yet.
    EXPECT_THAT(seen, ElementsAre(2, 1, 0));
}

TEST_F(ValueTweenTest, IntegerCounterThatCannotChangeStillReportsItsFinalValueOnce) {
    GameObject& o = object();
    std::vector<int> seen;
    tweens.integer(o, 7, 7, 0.5, [&](int v) { seen.push_back(v); }).loops(3);
    t.advance(2.0);
    EXPECT_THAT(seen, ElementsAre(7));
}

TEST_F(ValueTweenTest, FloatAndColourTweensWriteThroughTheirSetters) {
    GameObject& o = object();
    float alpha = 1;
    Color tint = Color::white();
    tweens
        .value(
            o, [&] { return alpha; }, 0.0f, 0.5, [&](float v) { alpha = v; })
        .ease(Ease::Linear);
    tweens.color(o, Color::black(), Color::hex(0xFF8000, 0.5f), 0.5, [&](Color c) { tint = c; })
        .ease(Ease::Linear);
    t.advance(0.25);
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    // Red goes from 0 to 1, hence 0.5 halfway; alpha goes from 1 to 0.5, hence 0.75.
    EXPECT_NEAR(tint.r, 0.5f, 1e-3f);
    EXPECT_NEAR(tint.a, 0.75f, 1e-3f);
    t.advance(0.25);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(tint, Color::hex(0xFF8000, 0.5f));
}

TEST_F(ValueTweenTest, AGetterIsReadWhenTheTweenBeginsNotWhenItIsMade) {
    GameObject& o = object();
    float value = 0;
    tweens
        .value(
            o, [&] { return value; }, 10.0f, 1.0, [&](float v) { value = v; })
        .ease(Ease::Linear)
        .delay(1.0)
        .loops(2, LoopType::Yoyo);
    // Changed during the delay: the tween must run from 6, so halfway is 8. A start captured at
    // creation, 0, would give 5.
    value = 6;
    t.advance(1.5);
    EXPECT_NEAR(value, 8, 1e-3f);
    // One second of delay plus two one-second loops; the yoyo ends back on the 6 it read.
    t.advance(1.5);
    EXPECT_EQ(value, 6);
}

} // namespace
