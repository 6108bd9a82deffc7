/*
 * Checks how a press on AnimatedButton becomes an animation trigger at first and a click a tenth
 * of a second later. The fixture puts the button and an animator on one canvas box and counts
 * clicks through a listener. Taps go through the input queue, while some tests call Press()
 * directly, and time moves only by t.step and t.advance. The parameterised cases change the
 * button's state or what lies over it before the same tap.
 */
#include "shell/AnimatedButton.hpp"

#include "ShellFixture.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::input::PointerDown;
using engine::input::PointerUp;
using shell::AnimatedButton;

class AnimatedButtonTest : public shelltest::ShellFixture {
protected:
    AnimatedButtonTest()
        : object(box("Play", canvas)),
          animator(object.addComponent<engine::ui::Animator>(engine::ui::buttonController())),
          button(object.addComponent<AnimatedButton>()) {
        button.addListener([this] { ++clicks; });
        t.step();
    }

    // Down and up are queued before a single step, so both arrive in the same frame. The point has
    // to lie on the box under test.
    void tap() {
        input().push(PointerDown{{540, 960}});
        input().push(PointerUp{{540, 960}});
        t.step();
    }

    // Members are initialised in this order, and it matters: the object must exist before
    // components are added to it, and the animator goes on before the button that is to find it.
    GameObject& object;
    engine::ui::Animator& animator;
    AnimatedButton& button;
    int clicks = 0;
};

TEST_F(AnimatedButtonTest, PressPlaysPressedAndClicksATenthOfASecondLater) {
    EXPECT_EQ(button.m_animator.get(), &animator);
    tap();
    t.step();
    EXPECT_TRUE(animator.isInState("Pressed"));
    t.advance(0.05);
    EXPECT_EQ(clicks, 0) << "not before the tenth of a second";
    t.advance(0.1);
    EXPECT_EQ(clicks, 1);
    // A further half second shows that the delayed click does not repeat.
    t.advance(0.5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, NamedTriggerIsFiredInsteadOfPressed) {
    auto controller = std::make_shared<engine::ui::AnimatorController>();
    // This controller has no "Pressed" state, and only the "Pulsar" trigger leads out of Idle, so
    // firing the default name would never reach Pulse.
    controller->addState("Idle", engine::ui::AnimationClip{})
        .addState("Pulse", engine::ui::AnimationClip{});
    controller->addTransition("Idle", "Pulse").onTrigger("Pulsar");
    animator.setController(controller);
    button.nombreAnimacionClip = "Pulsar";
    button.Press();
    t.step();
    EXPECT_TRUE(animator.isInState("Pulse"));
    EXPECT_FALSE(t.logHas("no trigger"));
}

struct PressCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture and receive the
    // button and its object as arguments.
    void (*prepare)(AnimatedButton&, GameObject&);
    int clicks;
};

class AnimatedButtonPressTest : public AnimatedButtonTest,
                                public ::testing::WithParamInterface<PressCase> {};

TEST_P(AnimatedButtonPressTest, TapOnTheButton) {
    GetParam().prepare(button, object);
    tap();
    // Goes past the tenth of a second, so a count of 0 means no click and not one still to come.
    t.advance(0.2);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The result becomes part of the test's name, so GoogleTest needs each case name to be unique and
// made of letters and digits.
std::string pressCaseName(const ::testing::TestParamInfo<PressCase>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    States, AnimatedButtonPressTest,
    ::testing::Values(PressCase{"Ready", [](AnimatedButton&, GameObject&) {}, 1},
                      PressCase{"NotInteractable",
                                [](AnimatedButton& b, GameObject&) { b.interactable = false; }, 0},
                      PressCase{"Disabled",
                                [](AnimatedButton& b, GameObject&) { b.setEnabled(false); }, 0},
                      PressCase{"CoveredByAnotherButton",
                                [](AnimatedButton&, GameObject& o) {
                                    GameObject& cover =
                                        engine::ui::createUiObject(o.engine(), "Cover", o);
                                    engine::ui::stretch(cover);
                                    cover.addComponent<engine::ui::Image>();
                                    // This component makes the difference from the label case
                                    // below: a child with its own Button takes the tap, while a
                                    // child with only an Image lets it count for the parent.
                                    cover.addComponent<engine::ui::Button>();
                                },
                                0},
                      PressCase{"TappedOnAChildImage",
                                [](AnimatedButton&, GameObject& o) {
                                    GameObject& label =
                                        engine::ui::createUiObject(o.engine(), "Label", o);
                                    label.addComponent<engine::ui::Image>();
                                    engine::ui::stretch(label);
                                },
                                1}),
    pressCaseName);

TEST_F(AnimatedButtonTest, PressOfAnInactiveButtonDoesNothing) {
    object.setActive(false);
    // Called directly and not by a tap, so the refusal has to come from the button and not from
    // the search for what lies under the pointer.
    button.Press();
    t.advance(0.2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatedButtonTest, ClickThatDestroysTheButtonAndButtonGoneBeforeItsClick) {
    // A Ref turns false once its object is destroyed, which a plain reference cannot show. After
    // the click, the fixture's object, animator and button must not be used again.
    Ref<GameObject> self = object;
    button.addListener([this] { engine().destroy(object); });
    button.Press();
    t.advance(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(self);

    GameObject& other = box("Other", canvas);
    auto& late = other.addComponent<AnimatedButton>();
    late.addListener([this] { ++clicks; });
    t.step();
    late.Press();
    // Destroyed while its click is still pending; the count stays at the 1 left by the first half.
    engine().destroy(other);
    t.advance(0.2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedButtonTest, WithoutAnAnimatorItStillClicks) {
    GameObject& plain = box("Plain", canvas);
    auto& plainButton = plain.addComponent<AnimatedButton>();
    // Both buttons count into the same variable, so a final 1 also proves that the tap did not
    // reach the two of them.
    plainButton.addListener([this] { ++clicks; });
    t.step();
    EXPECT_TRUE(t.logHas("no Animator"));
    tap();
    t.advance(0.2);
    EXPECT_EQ(clicks, 1) << "the later sibling is on top and takes the tap";
}

} // namespace
