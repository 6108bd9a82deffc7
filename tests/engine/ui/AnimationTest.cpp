/*
 * Drives the Animation component through play, crossFade, stop and automatic start, and reads the
 * outcome from the object's transform or CanvasGroup. Most tests add the same three clips through
 * animated(), step the clock and compare the pose with the clip's value at that time. A cross-fade
 * or automatic start shows in isPlaying() before another frame runs.
 */
#include "AnimFixture.hpp"

using engine::GameObject;
using engine::Vec3;
using engine::ui::AnimationClip;
using engine::ui::AnimInterpolation;

namespace {

class AnimationTest : public animtest::AnimTest {
protected:
    // Scale 1 -> 3 in a second; "Spin": rotation 0 -> 360 every second, looping.
    engine::ui::Animation& animated(GameObject& o, bool automatically = false) {
        // On an active object the component may be enabled right here, before playAutomatically is
        // set, so tests of automatic start switch the object off first.
        auto& animation = o.addComponent<engine::ui::Animation>();
        animation.playAutomatically = automatically;
        AnimationClip grow;
        grow.scale({{0, 1}, {1, 3}});
        AnimationClip shrink;
        shrink.scale({{0, 1}, {1, 0}});
        AnimationClip spin;
        spin.rotation({{0, 0}, {1, 360}});
        spin.loop = true;
        // Grow has to stay the first clip added: it is what plays when no default is named.
        animation.addClip("Grow", grow);
        animation.addClip("Shrink", shrink);
        animation.addClip("Spin", spin);
        return animation;
    }
};

TEST_F(AnimationTest, PlayRunsAClipToItsEndAndLeavesTheLastPose) {
    GameObject& o = panel();
    auto& animation = animated(o);
    EXPECT_FALSE(animation.isPlaying());
    ASSERT_TRUE(animation.play("Grow"));
    t.advance(0.5);
    EXPECT_TRUE(animation.isPlaying("Grow"));
    EXPECT_FALSE(animation.isPlaying("Spin"));
    EXPECT_NEAR(scaleOf(o), 2, 1e-3f);
    t.advance(0.5);
    EXPECT_FALSE(animation.isPlaying("Grow"));
    EXPECT_EQ(scaleOf(o), 3);
    // A value no clip here would write, so any later write by the ended clip shows.
    o.transform().localScale = Vec3(5, 5, 5);
    t.step();
    EXPECT_EQ(scaleOf(o), 5) << "an ended clip writes nothing more";
}

TEST_F(AnimationTest, LoopingClipsKeepPlayingUntilStopped) {
    GameObject& o = panel();
    auto& animation = animated(o);
    animation.play("Spin");
    t.advance(2.25);
    EXPECT_TRUE(animation.isPlaying("Spin"));
    // 2.25 turns of 360 degrees leave a quarter turn, 90.
    EXPECT_NEAR(o.transform().localRotation, 90, 1);
    animation.stop();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(animation.currentClip(), "");
    const float stopped = o.transform().localRotation;
    t.advance(0.5);
    EXPECT_EQ(o.transform().localRotation, stopped);
}

TEST_F(AnimationTest, CrossFadeBlendsFromThePoseOfTheMomentIntoTheNewClip) {
    GameObject& o = panel();
    auto& animation = animated(o);
    animation.play("Grow");
    t.advance(0.5); // scale 2
    // Shrink's own time starts with the fade, so 0.25 s later it reads 0.75 and the blend at half
    // weight is 1.375.
    ASSERT_TRUE(animation.crossFade("Shrink", 0.5f));
    EXPECT_TRUE(animation.isPlaying("Shrink"));
    EXPECT_FALSE(animation.isPlaying("Grow"));
    EXPECT_NEAR(scaleOf(o), 2, 1e-3f) << "no jump when the fade starts";
    t.advance(0.25);
    // Halfway through the fade: between the old pose (2) and the new clip (0.75).
    EXPECT_NEAR(scaleOf(o), 2 + (0.75f - 2) * 0.5f, 0.02f);
    // Shrink is now 0.5 s in and reads 0.5, with no share of the old pose left.
    t.advance(0.25);
    EXPECT_NEAR(scaleOf(o), 0.5f, 1e-3f) << "the fade is over: the new clip alone";
    t.advance(0.5);
    EXPECT_EQ(scaleOf(o), 0);
}

TEST_F(AnimationTest, PlaysTheDefaultClipAutomaticallyWhenEnabled) {
    GameObject& o = panel();
    o.setActive(false);
    auto& animation = animated(o, true);
    animation.defaultClip = "Spin";
    o.setActive(true);
    EXPECT_TRUE(animation.isPlaying("Spin"));

    GameObject& other = panel("Other");
    other.setActive(false);
    auto& first = animated(other, true);
    other.setActive(true);
    EXPECT_TRUE(first.isPlaying("Grow")) << "no default named: the first clip";
}

TEST_F(AnimationTest, UnknownClipsAreLoggedAndNothingChanges) {
    GameObject& o = panel();
    auto& animation = animated(o);
    animation.play("Spin");
    // Both entry points must refuse the name and leave Spin running, rather than stop it first.
    EXPECT_FALSE(animation.play("Wobble"));
    EXPECT_FALSE(animation.crossFade("Wobble", 0.2f));
    EXPECT_TRUE(t.logHas("Animation on Panel: no clip \"Wobble\""));
    EXPECT_TRUE(animation.isPlaying("Spin"));
}

TEST_F(AnimationTest, SharesClipsWithTheAnimatorsClipType) {
    // One const clip serves both components, so each has to keep its own play position and
    // targets.
    auto shared = std::make_shared<const AnimationClip>(
        AnimationClip{}.alpha({{0, 1}, {0.5f, 0}}, AnimInterpolation::Smooth));
    GameObject& a = panel("A");
    GameObject& b = panel("B");
    for (GameObject* o : {&a, &b}) {
        auto& animation = o->addComponent<engine::ui::Animation>();
        animation.addClip("Fade", shared);
        animation.play("Fade");
    }
    t.advance(0.5);
    EXPECT_EQ(alphaOf(a), 0);
    EXPECT_EQ(alphaOf(b), 0);
}

} // namespace
