/*
 * Samples tracks and clips directly at chosen times, with no object or clock involved. Track tests
 * read values around two keys; clip tests build tracks through the chained adders and read them
 * back through tracks(). A sample is a Vec3 even for flags, which read as 1 or 0 in x.
 */
#include "engine/ui/AnimationClip.hpp"

#include <gtest/gtest.h>

using engine::Vec3;
using engine::ui::AnimationClip;
using engine::ui::AnimationTrack;
using engine::ui::AnimInterpolation;
using engine::ui::AnimProperty;

namespace {

AnimationTrack track(AnimInterpolation interpolation) {
    // The first key sits at 0.5, not 0, so there is time before it as well as after the last one
    // to sample.
    return {
        "", AnimProperty::LocalPosition, interpolation, {{0.5f, {0, 0, 0}}, {1.5f, {10, 20, 0}}}};
}

TEST(AnimationClipTest, TracksHoldTheirEndValuesOutsideTheirKeys) {
    const AnimationTrack linear = track(AnimInterpolation::Linear);
    EXPECT_EQ(linear.sample(0), Vec3(0, 0, 0));
    EXPECT_EQ(linear.sample(9), Vec3(10, 20, 0));
    EXPECT_EQ(linear.sample(1.5f), Vec3(10, 20, 0));
}

TEST(AnimationClipTest, LinearKeysInterpolateEvenlyAndSmoothOnesEaseAtTheKeys) {
    const AnimationTrack linear = track(AnimInterpolation::Linear);
    const AnimationTrack smooth = track(AnimInterpolation::Smooth);
    EXPECT_NEAR(linear.sample(0.75f).x, 2.5f, 1e-5f);
    EXPECT_NEAR(linear.sample(1.0f).y, 10, 1e-5f);
    EXPECT_NEAR(smooth.sample(1.0f).y, 10, 1e-5f) << "the same halfway";
    // A quarter of the way, 3u² - 2u³ gives 0.1875 - 0.03125 = 0.15625; three quarters gives the
    // mirror value 0.84375.
    EXPECT_NEAR(smooth.sample(0.75f).x, 10 * 0.15625f, 1e-5f) << "slower out of the key";
    EXPECT_NEAR(smooth.sample(1.25f).x, 10 * 0.84375f, 1e-5f) << "slower into the key";
}

TEST(AnimationClipTest, ActiveTracksStepFromKeyToKey) {
    AnimationClip clip;
    clip.active({{0, true}, {0.5f, false}, {1, true}}, "Badge");
    const AnimationTrack& flag = clip.tracks().at(0);
    EXPECT_EQ(flag.path, "Badge");
    // A key counts from its own time on: 0.49 still reads the first key, 0.5 already the second.
    EXPECT_EQ(flag.sample(0.49f).x, 1);
    EXPECT_EQ(flag.sample(0.5f).x, 0);
    EXPECT_EQ(flag.sample(0.99f).x, 0);
    EXPECT_EQ(flag.sample(1).x, 1);
}

TEST(AnimationClipTest, LengthIsTheLastKeyUnlessSetAndKeysAreSortedOnAdd) {
    AnimationClip clip;
    EXPECT_EQ(clip.length(), 0);
    // Unsorted on purpose, and -3 becomes 0. The longer track decides the length: 0.4 over 0.25.
    clip.scale({{0.4f, 2}, {0, 1}, {-3, 7}}).alpha({{0, 1}, {0.25f, 0}});
    EXPECT_FLOAT_EQ(clip.length(), 0.4f);
    const AnimationTrack& scale = clip.tracks().at(0);
    EXPECT_EQ(scale.keys.front().time, 0) << "negative times clamp to the start";
    EXPECT_EQ(scale.sample(0.4f), Vec3(2, 2, 2));
    clip.setLength(2);
    EXPECT_EQ(clip.length(), 2);
}

} // namespace
