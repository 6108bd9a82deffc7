/*
 * Exercises the Animator state machine: states that play clips, and transitions fired by bools,
 * triggers and clip ends. The popup and button presets cover ready-made controllers, while chain()
 * and small controllers built inside tests isolate single rules. Tests set parameters, step the
 * clock, then read the current state and the pose left on the objects. Adding the component writes
 * the first pose at once; a parameter change shows in the state after the next step.
 */
#include "AnimFixture.hpp"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Vec3;
using engine::ui::AnimationClip;
using engine::ui::Animator;
using engine::ui::AnimatorController;

namespace {

using AnimatorTest = animtest::AnimTest;

TEST_F(AnimatorTest, PopupOpensWithAnOvershootThenClosesToNothing) {
    GameObject& popup = panel("Popup");
    auto& animator = popup.addComponent<Animator>(engine::ui::popupController());
    EXPECT_TRUE(animator.isInState("Open"));
    EXPECT_EQ(scaleOf(popup), 0) << "the first pose is written before anything is drawn";
    EXPECT_EQ(alphaOf(popup), 0);
    float peak = 0;
    // The overshoot is gone by the end of the clip, so the peak has to be sampled every frame.
    for (int i = 0; i < 30; ++i) {
        t.step();
        peak = std::max(peak, scaleOf(popup));
    }
    EXPECT_NEAR(peak, 1.05f, 0.01f);
    EXPECT_EQ(scaleOf(popup), 1);
    EXPECT_EQ(alphaOf(popup), 1);
    EXPECT_GE(animator.normalizedTime(), 1);

    animator.setBool("Open", false);
    t.step();
    EXPECT_TRUE(animator.isInState("Close"));
    EXPECT_EQ(animator.currentState(), "Close");
    t.advance(0.3);
    EXPECT_EQ(scaleOf(popup), 0);
    EXPECT_EQ(alphaOf(popup), 0);
}

TEST_F(AnimatorTest, PlayedStateStaysUntilItsBoolIsSetAgain) {
    GameObject& popup = panel("Popup");
    auto& animator = popup.addComponent<Animator>(engine::ui::popupController());
    t.advance(0.5);
    // Open is true from the start and stays true. If a standing true could fire the transition,
    // the popup would reopen on the next frame; a fresh setBool, even to the same value, arms it
    // again.
    ASSERT_TRUE(animator.play("Close"));
    t.advance(0.5);
    EXPECT_TRUE(animator.isInState("Close")) << "Open still reads true, but play() wins";
    EXPECT_EQ(scaleOf(popup), 0);
    animator.setBool("Open", true);
    t.step();
    EXPECT_TRUE(animator.isInState("Open"));
    t.advance(0.5);
    EXPECT_EQ(scaleOf(popup), 1);
}

TEST_F(AnimatorTest, HidingAClosedPopupAndShowingItAgainOpensItAfresh) {
    GameObject& popup = panel("Popup");
    auto& animator = popup.addComponent<Animator>(engine::ui::popupController());
    t.advance(0.5);
    animator.setBool("Open", false);
    t.advance(0.5);
    // Switching the object off and on discards the false set above and restarts the state machine,
    // so a reused popup opens without another setBool.
    popup.setActive(false);
    popup.setActive(true);
    EXPECT_TRUE(animator.getBool("Open")) << "parameters went back to the controller's values";
    EXPECT_TRUE(animator.isInState("Open"));
    t.advance(0.5);
    EXPECT_EQ(scaleOf(popup), 1);
}

TEST_F(AnimatorTest, ButtonPressDipsAndReturnsToNormal) {
    GameObject& button = panel("Button");
    auto& animator = button.addComponent<Animator>(engine::ui::buttonController());
    t.step();
    EXPECT_TRUE(animator.isInState("Normal"));
    animator.setTrigger("Pressed");
    t.step();
    EXPECT_TRUE(animator.isInState("Pressed"));
    float lowest = 1;
    // The dip to 0.92 is over before the state returns to Normal, so only per-frame sampling
    // catches it.
    for (int i = 0; i < 12; ++i) {
        t.step();
        lowest = std::min(lowest, scaleOf(button));
    }
    EXPECT_NEAR(lowest, 0.92f, 0.01f);
    t.advance(0.1);
    EXPECT_TRUE(animator.isInState("Normal"));
    EXPECT_EQ(scaleOf(button), 1);
    t.advance(0.5);
    EXPECT_TRUE(animator.isInState("Normal")) << "the trigger was used up";
}

TEST_F(AnimatorTest, APressDuringThePressStartsItAgain) {
    GameObject& button = panel("Button");
    auto& animator = button.addComponent<Animator>(engine::ui::buttonController());
    animator.setTrigger("Pressed");
    t.advance(0.1);
    // Taken 0.1 s into the press; a restart followed by one frame must read lower, while a press
    // that merely carried on would read higher.
    const float before = animator.normalizedTime();
    animator.setTrigger("Pressed");
    t.step();
    EXPECT_TRUE(animator.isInState("Pressed"));
    EXPECT_LT(animator.normalizedTime(), before);
}

// A -> B when A's clip ends, B -> C while bool "Go" is true, C -> A on trigger "Back".
std::shared_ptr<AnimatorController> chain() {
    // The first state added, A, is where the Animator starts. The transitions form a ring, so a
    // test can go round it more than once.
    auto c = std::make_shared<AnimatorController>();
    AnimationClip a;
    a.position({{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}});
    AnimationClip b;
    b.position({{0, {10, 0, 0}}, {1.0f, {10, 10, 0}}});
    // Looping, so B has no end of its own and only Go moves it on.
    b.loop = true;
    AnimationClip cClip;
    // A single key at 0 would give a length of 0, so the length is set by hand.
    cClip.scale({{0, 2}}).setLength(0.5f);
    c->addState("A", a).addState("B", b).addState("C", cClip);
    c->addTransition("A", "B").onClipEnd();
    c->addTransition("B", "C").whenBool("Go", true);
    c->addTransition("C", "A").onTrigger("Back");
    return c;
}

TEST_F(AnimatorTest, ExitTimeBoolsAndTriggersMoveBetweenStates) {
    GameObject& o = panel();
    auto& animator = o.addComponent<Animator>(chain());
    t.advance(0.25);
    EXPECT_TRUE(animator.isInState("A"));
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.02f);
    t.advance(0.25);
    EXPECT_TRUE(animator.isInState("B")) << "A's clip ended";
    t.advance(2.25);
    EXPECT_TRUE(animator.isInState("B")) << "a looping state stays";
    // Whole loops are counted: 2.25 s in a one-second clip reads 2.25, not 0.25. The pose wraps,
    // so y is a quarter of the way to 10.
    EXPECT_NEAR(animator.normalizedTime(), 2.25f, 0.05f);
    EXPECT_NEAR(o.transform().localPosition.y, 2.5f, 0.3f);
    animator.setBool("Go", true);
    t.step();
    EXPECT_TRUE(animator.isInState("C"));
    EXPECT_EQ(scaleOf(o), 2);
    animator.setTrigger("Back");
    t.step();
    EXPECT_TRUE(animator.isInState("A"));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilAStateCanUseIt) {
    GameObject& o = panel();
    auto& animator = o.addComponent<Animator>(chain());
    // Both parameters are set while still in A, where neither has a use, so they must be
    // remembered.
    animator.setBool("Go", true);
    animator.setTrigger("Back"); // nothing leaves A or B on it
    t.advance(0.5);
    EXPECT_TRUE(animator.isInState("B")) << "A ended; one transition a frame";
    t.step();
    EXPECT_TRUE(animator.isInState("C"));
    t.step();
    EXPECT_TRUE(animator.isInState("A")) << "the old trigger fired once C could use it";
    // A takes 0.5 s and B one frame, since Go is still true, so C is reached within the second.
    // Back was used up by the earlier move.
    t.advance(1);
    EXPECT_TRUE(animator.isInState("C")) << "round again through B, and no trigger left";
}

TEST_F(AnimatorTest, AnyStateTransitionsNeverReenterTheStateTheyLead) {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip spin;
    spin.rotation({{0, 0}, {1, 360}});
    c->addState("Idle", AnimationClip{}).addState("Spin", spin);
    // Spinning stays true, so the condition holds on every frame after Spin is entered. Half a
    // second at 360 degrees a second gives 180; a restart per frame would keep the angle near 0.
    c->addAnyStateTransition("Spin").whenBool("Spinning", true);
    GameObject& o = panel();
    auto& animator = o.addComponent<Animator>(c);
    animator.setBool("Spinning", true);
    t.advance(0.5);
    EXPECT_TRUE(animator.isInState("Spin"));
    EXPECT_NEAR(o.transform().localRotation, 180, 10) << "not restarted every frame";
}

TEST_F(AnimatorTest, ClipsDriveDescendantsByPathAndTheirActiveFlag) {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip show;
    show.anchoredPosition({{0, engine::Vec2{0, -200}}, {0.5f, engine::Vec2{0, 0}}},
                          engine::ui::AnimInterpolation::Linear, "Body/Title")
        .active({{0, false}, {0.25f, true}}, "Badge");
    c->addState("Show", show);
    GameObject& root = panel();
    GameObject& body = engine().createObject("Body", &root);
    GameObject& title = engine().createObject("Title", &body);
    GameObject& badge = engine().createObject("Badge", &root);
    // Added last: paths are looked up as the component is added, relative to its object, so the
    // children must exist by then. The first pose is written too, which hides Badge before a frame
    // runs.
    root.addComponent<Animator>(c);
    EXPECT_FALSE(badge.activeSelf());
    t.advance(0.25);
    EXPECT_NEAR(title.rect().anchoredPosition.y, -100, 1);
    EXPECT_TRUE(badge.activeSelf());
    t.advance(0.25);
    EXPECT_EQ(title.rect().anchoredPosition, engine::Vec2(0, 0));
}

TEST_F(AnimatorTest, AClipThatSwitchesItsOwnObjectOffStopsCleanly) {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip blink;
    // Switches off at 0.2 s, before the clip ends at 0.3 s, so the transition to After must not be
    // taken.
    blink.active({{0, true}, {0.2f, false}}).scale({{0, 1}, {0.3f, 2}});
    c->addState("Blink", blink).addState("After", AnimationClip{});
    c->addTransition("Blink", "After").onClipEnd();
    GameObject& o = panel();
    auto& animator = o.addComponent<Animator>(c);
    t.advance(0.5);
    EXPECT_FALSE(o.activeSelf());
    // No state is current while the object is off. Activating it begins Blink again, whose key at
    // 0 reads active and so does not switch it straight off.
    EXPECT_EQ(animator.currentState(), "");
    o.setActive(true);
    EXPECT_TRUE(animator.isInState("Blink")) << "started over";
}

TEST_F(AnimatorTest, MissingObjectsAndNamesAreLoggedAndSkipped) {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip clip;
    clip.scale({{0, 1}, {1, 2}}, engine::ui::AnimInterpolation::Linear, "Nowhere")
        .alpha({{0, 1}, {1, 0}})
        .rotation({{0, 0}, {1, 90}});
    c->addState("Only", clip);
    c->addTransition("Only", "Elsewhere").onTrigger("Go");
    // Created without panel(), so there is no CanvasGroup and the alpha track has no target.
    GameObject& o = engine().createObject("Bare");
    auto& animator = o.addComponent<Animator>(c);
    EXPECT_TRUE(t.logHas("animation on Bare: no object \"Nowhere\" to animate"));
    EXPECT_TRUE(t.logHas("animation on Bare: Bare has no CanvasGroup to fade"));
    EXPECT_TRUE(t.logHas("a transition names the unknown state \"Elsewhere\""));
    EXPECT_FALSE(animator.play("Missing"));
    EXPECT_TRUE(t.logHas("Animator on Bare: no state \"Missing\""));
    animator.setBool("Typo", true);
    EXPECT_TRUE(t.logHas("Animator on Bare: no bool \"Typo\""));
    animator.setTrigger("Go");
    t.advance(1);
    EXPECT_TRUE(animator.isInState("Only"));
    EXPECT_EQ(o.transform().localRotation, 90) << "the tracks that could play did";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    GameObject& a = panel("Scaled");
    GameObject& b = panel("Unscaled");
    a.addComponent<Animator>(engine::ui::popupController());
    b.addComponent<Animator>(engine::ui::popupController()).unscaledTime = true;
    // From here only unscaled time passes: the scaled popup keeps its first pose, scale 0, while
    // the other opens fully.
    engine().time().timeScale = 0;
    t.step(30);
    EXPECT_EQ(scaleOf(a), 0);
    EXPECT_EQ(scaleOf(b), 1);
}

TEST_F(AnimatorTest, ACopyOfAnAnimatedTemplateAnimatesItsOwnTree) {
    GameObject& original = panel("Popup");
    auto& animator = original.addComponent<Animator>(engine::ui::popupController());
    t.advance(0.5);
    animator.setBool("Open", false);
    t.advance(0.5);
    // Copied while closed. If the copy still drove the original's objects, opening it would scale
    // the original, which has to stay at 0.
    GameObject& copy = engine().instantiate(original);
    auto& copied = *copy.getComponent<Animator>();
    copied.setBool("Open", true);
    t.advance(0.5);
    EXPECT_EQ(scaleOf(copy), 1);
    EXPECT_EQ(scaleOf(original), 0);
}

} // namespace
