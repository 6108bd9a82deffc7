/*
 * Checks the easing function that maps progress from 0 to 1 onto a curve value. Some tests sweep
 * whole groups of curves for properties they share, such as fixed ends, mirroring and symmetry,
 * and others pin single values or shapes. Since these relations tie curves to each other, a change
 * to one formula can fail a test through its partner.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using engine::tween::Ease;
using engine::tween::ease;

namespace {

const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,
    Ease::InBack,    Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::OutElastic};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease curve : kAll) {
        SCOPED_TRACE(static_cast<int>(curve));
        EXPECT_EQ(ease(curve, 0), 0.0f);
        EXPECT_EQ(ease(curve, 1), 1.0f);
        // Out of range progress is clamped, not extrapolated.
        EXPECT_EQ(ease(curve, -0.5f), 0.0f);
        EXPECT_EQ(ease(curve, 1.5f), 1.0f);
    }
}

// An in curve is its out curve turned by half a turn: InQuad(0.2) = 0.04 and OutQuad(0.8) = 0.96,
// which is 1 - 0.04.
TEST(EaseTest, InCurvesMirrorTheirOutCurves) {
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InSine, Ease::OutSine},    {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},  {Ease::InQuart, Ease::OutQuart},
        {Ease::InExpo, Ease::OutExpo},    {Ease::InBack, Ease::OutBack},
        {Ease::InBounce, Ease::OutBounce}};
    for (auto [in, out] : pairs) {
        SCOPED_TRACE(static_cast<int>(in));
        for (float t = 0.05f; t < 1; t += 0.05f) {
            EXPECT_NEAR(ease(in, t), 1 - ease(out, 1 - t), 1e-5f) << "t=" << t;
        }
    }
}

TEST(EaseTest, InOutCurvesArePointSymmetricAboutTheMiddle) {
    for (Ease curve :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutBack}) {
        SCOPED_TRACE(static_cast<int>(curve));
        EXPECT_NEAR(ease(curve, 0.5f), 0.5f, 1e-6f);
        // The lower half is enough, as each step also reads the mirrored point 1 - t.
        for (float t = 0.05f; t < 0.5f; t += 0.05f) {
            EXPECT_NEAR(ease(curve, t), 1 - ease(curve, 1 - t), 1e-5f) << "t=" << t;
        }
    }
}

TEST(EaseTest, ValuesOfTheStandardFormulas) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        Ease curve;
        float t;
        float expected;
    };
    // OutBounce at 0.5 lies in the second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.5f, std::pow(2.0f, -5.0f) * std::sin(4.25f * 2 * pi / 3) + 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-5f) << static_cast<int>(c.curve);
    }
}

TEST(EaseTest, InOutBackDipsBelowZeroThenOvershootsOne) {
    EXPECT_LT(ease(Ease::InOutBack, 0.15f), 0.0f);
    EXPECT_GT(ease(Ease::InOutBack, 0.85f), 1.0f);
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(ease(Ease::InBack, 0.3f), 0.0f);
}

// The last arc is lowest in its middle, at 2.625 / 2.75, with a value of 0.984375, and climbs from
// there to 1. Starting earlier would include a falling stretch and break the comparison.
TEST(EaseTest, OutBounceRisesSteadilyFromTheTopOfItsLastBounce) {
    float previous = ease(Ease::OutBounce, 2.625f / 2.75f);
    for (float t = 2.625f / 2.75f + 0.005f; t <= 1; t += 0.005f) {
        const float now = ease(Ease::OutBounce, t);
        EXPECT_GE(now, previous) << "t=" << t;
        previous = now;
    }
    // Each bounce lands on the floor of 1.
    EXPECT_NEAR(ease(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(ease(Ease::OutBounce, 2 / 2.75f), 1.0f, 1e-5f);
}

} // namespace
