/*
 * Checks the life of a popup, from the opener's copy of a hidden template to the removal of the
 * copy and its background. PopupOpener picks a template by indice, clones it onto a canvas and
 * hands the copy out through lastPopup(). The Popup on the copy creates a darkening background
 * right behind itself, and Close() fades and removes both half a second later. The tests drive
 * this by advancing engine time, and hold a Ref wherever an object may be destroyed, since a Ref
 * turns empty then. Later tests leave out parts or destroy them in the middle of an animation.
 */
#include "shell/Popup.hpp"

#include "ShellFixture.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "shell/PopupOpener.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::GameObject;
using engine::Ref;
using shell::Popup;
using shell::PopupOpener;

class PopupTest : public shelltest::ShellFixture {
protected:
    PopupTest() : opener(engine().createObject("Opener").addComponent<PopupOpener>()) {
        opener.popupPrefab = popupTemplate("Normal");
        opener.popupPrefabWin = popupTemplate("Win");
        opener.popupLose = popupTemplate("Lose");
        t.step();
    }

    // A hidden popup template on the canvas, as the scenes keep them.
    GameObject& popupTemplate(const std::string& name) {
        GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        o.addComponent<engine::ui::CanvasGroup>();
        o.addComponent<engine::ui::Animator>(engine::ui::popupController());
        o.addComponent<Popup>();
        // Hidden last, once the parts are on it. The opener clones this object and never shows it.
        o.setActive(false);
        return o;
    }

    // Opens a popup and returns the newest copy. The plain reference is good only while the copy
    // lives, so tests that outlast it store the result in a Ref.
    GameObject& open() {
        opener.OpenPopup();
        EXPECT_TRUE(opener.lastPopup());
        return *opener.lastPopup();
    }

    static Popup& popupOf(GameObject& o) { return *o.getComponent<Popup>(); }

    PopupOpener& opener;
};

TEST_F(PopupTest, EachOpeningIsAFreshCopyWithItsOwnBackgroundRightBehindIt) {
    Ref<GameObject> first = open();
    t.step(3);
    Ref<GameObject> second = open();
    t.step();

    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    for (const Ref<GameObject>& copy : {first, second}) {
        EXPECT_EQ(copy->name(), "Normal(Clone)");
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &canvas);
        const Ref<GameObject>& background = popupOf(*copy).m_background;
        ASSERT_TRUE(background);
        EXPECT_EQ(background->name(), "PopupBackground");
        EXPECT_EQ(background->parent(), &canvas);
        // Siblings are drawn in order, so one index lower is directly behind the popup. The second
        // background thus also covers the first popup.
        EXPECT_EQ(background->siblingIndex() + 1, copy->siblingIndex());
    }
    EXPECT_NE(popupOf(*first).m_background, popupOf(*second).m_background);
    EXPECT_EQ(second->siblingIndex(), static_cast<int>(canvas.childCount()) - 1)
        << "the newest popup is on top";
    EXPECT_FALSE(opener.popupPrefab->activeSelf()) << "the template stays hidden";
}

TEST_F(PopupTest, OpensFromNothingToFullSizeWhileTheBackgroundDarkens) {
    GameObject& copy = open();
    // Read before any frame has run: the copy must already be at scale 0, or it would show at full
    // size for a moment.
    EXPECT_EQ(copy.transform().localScale.x, 0);
    GameObject& background = *popupOf(copy).m_background;
    EXPECT_EQ(alphaOf(background), 0);

    // Still darkening at 0.2 s; by 0.5 s the scale is 1 and the alpha has reached its final 0.6.
    t.advance(0.2);
    EXPECT_GT(alphaOf(background), 0);
    EXPECT_LT(alphaOf(background), 0.6f);
    t.advance(0.3);
    EXPECT_FLOAT_EQ(copy.transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(copy.transform().localScale.y, 1);
    EXPECT_FLOAT_EQ(alphaOf(background), 0.6f);
    const engine::Color shade = background.getComponent<engine::ui::Image>()->color;
    EXPECT_FLOAT_EQ(shade.r, 10 / 255.0f);
}

TEST_F(PopupTest, BackgroundCoversTheWholeCanvasAndKeepsTapsFromWhatLiesBelow) {
    // Made before the popup, so it lies under both the background and the popup.
    GameObject& below = box("Below", canvas);
    GameObject& copy = open();
    t.advance(0.5);
    GameObject& background = *popupOf(copy).m_background;
    // A size of 1080 x 1920 at scale 3 reaches well past the canvas on every side.
    EXPECT_FLOAT_EQ(background.transform().localScale.x, 3);
    EXPECT_FLOAT_EQ(background.rect().sizeDelta.x, 1080);
    EXPECT_FLOAT_EQ(background.rect().sizeDelta.y, 1920);
    for (engine::Vec2 corner : {engine::Vec2{2, 2}, engine::Vec2{1078, 1918}}) {
        EXPECT_EQ(ui.hitTest(corner), &background);
    }
    // The popup itself may take the tap in the middle, so this only rules out the box underneath.
    EXPECT_NE(ui.hitTest({540, 960}), &below);
}

struct CloseCase {
    const char* name;
    // Seconds between opening and Close().
    double openFor;
};

class PopupCloseTest : public PopupTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PopupCloseTest, PopupAndBackgroundGoTogetherHalfASecondAfterClose) {
    Ref<GameObject> copy = open();
    Ref<GameObject> background = popupOf(*copy).m_background;
    t.advance(GetParam().openFor);
    popupOf(*copy).Close();
    const double closedAt = engine().time().time;

    t.advance(0.3);
    ASSERT_TRUE(copy && background) << "not before half a second";
    EXPECT_EQ(alphaOf(*background), 0) << "faded out in 0.2 s";
    // Looks at every remaining frame before the half second is up. The 1e-9 absorbs rounding in
    // the summed frame times, which could otherwise run the loop one frame too long.
    while (engine().time().time - closedAt < 0.5 - 1e-9) {
        ASSERT_TRUE(copy && background);
        t.step();
    }
    // Allows one more frame for the removal to take effect.
    t.step();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(background);
}

std::string closeCaseName(const ::testing::TestParamInfo<CloseCase>& param) {
    return param.param.name;
}

// The removal time counts from Close(), so it must be the same with no frame run, during the
// opening motion and after it.
INSTANTIATE_TEST_SUITE_P(Timings, PopupCloseTest,
                         ::testing::Values(CloseCase{"AtOnce", 0}, CloseCase{"MidOpening", 0.1},
                                           CloseCase{"FullyOpen", 1.0}),
                         closeCaseName);

TEST_F(PopupTest, CloseOfAnOpenPopupPlaysItsClosingMotion) {
    GameObject& copy = open();
    t.advance(0.5);
    popupOf(copy).Close();
    t.step();
    EXPECT_TRUE(copy.getComponent<engine::ui::Animator>()->isInState("Close"));
    // The motion has ended by now, but the removal at half a second is still to come, so the copy
    // can be read.
    t.advance(0.3);
    EXPECT_FLOAT_EQ(copy.transform().localScale.x, 0);
}

TEST_F(PopupTest, PopupNotInItsOpenStateIsStillRemoved) {
    Ref<GameObject> copy = open();
    t.advance(0.5);
    // Puts the animator in "Close" beforehand. Removal must not depend on its state, and a second
    // Close() must do no harm.
    copy->getComponent<engine::ui::Animator>()->play("Close");
    popupOf(*copy).Close();
    popupOf(*copy).Close();
    t.advance(0.6);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(engine().find("PopupBackground"));
}

struct SelectorCase {
    int indice;
    const char* opened;
};

class PopupSelectorTest : public PopupTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(PopupSelectorTest, IndicePicksTheTemplate) {
    opener.indice = GetParam().indice;
    EXPECT_EQ(open().name(), std::string(GetParam().opened) + "(Clone)");
}

// Values other than 1 and 2, here 3 and -1, fall back to the normal template.
INSTANTIATE_TEST_SUITE_P(Indices, PopupSelectorTest,
                         ::testing::Values(SelectorCase{0, "Normal"}, SelectorCase{1, "Win"},
                                           SelectorCase{2, "Lose"}, SelectorCase{3, "Normal"},
                                           SelectorCase{-1, "Normal"}));

TEST_F(PopupTest, WinningTemplateStaysTheNormalOneOnceSelected) {
    opener.indice = 1;
    Ref<GameObject> first = open();
    Ref<GameObject> second = open();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->name(), "Win(Clone)");
    // Opening with indice 1 stored the winning template in popupPrefab itself, so going back to 0
    // opens "Win" again.
    opener.indice = 0;
    EXPECT_EQ(open().name(), "Win(Clone)");
    EXPECT_EQ(opener.popupPrefab, opener.popupPrefabWin);
}

TEST_F(PopupTest, OpenerThatOpensByItselfWaitsItsDelay) {
    auto& automatic = engine().createObject("Auto").addComponent<PopupOpener>();
    automatic.popupPrefab = popupTemplate("Welcome");
    automatic.seAbreAlInicio = true;
    automatic.popupInicioTiempoAparece = 2;
    t.step();
    EXPECT_EQ(automatic.m_canvas.get(), canvas.getComponent<engine::ui::Canvas>());
    // Just short of the 2 s delay; the next 0.15 s go past it.
    t.advance(1.9);
    EXPECT_FALSE(engine().find("Welcome(Clone)"));
    t.advance(0.15);
    EXPECT_TRUE(engine().find("Welcome(Clone)"));
}

TEST_F(PopupTest, SetCanvasesReceiveThePopupAndTheBackground) {
    GameObject& overlay = engine::ui::createCanvas(engine(), "Overlay", 5);
    GameObject& shade = engine::ui::createCanvas(engine(), "Shade", 4);
    opener.m_canvas = overlay.getComponent<engine::ui::Canvas>();
    // Set on the template before opening, because the copy takes the value over when it is cloned.
    popupOf(*opener.popupPrefab).CanvasObjeto = shade;
    GameObject& copy = open();
    EXPECT_EQ(copy.parent(), &overlay);
    EXPECT_EQ(popupOf(copy).m_background->parent(), &shade);
}

TEST_F(PopupTest, TemplateWithoutAnimatorGetsTheUsualPopupMotion) {
    GameObject& plain = engine::ui::createUiObject(engine(), "Plain", canvas);
    // Neither an Animator nor a CanvasGroup is added, so the copy has to be given what the motion
    // needs.
    plain.addComponent<Popup>();
    plain.setActive(false);
    opener.popupPrefab = plain;
    GameObject& copy = open();
    t.advance(0.5);
    ASSERT_TRUE(copy.getComponent<engine::ui::Animator>());
    EXPECT_FLOAT_EQ(copy.transform().localScale.x, 1);
    EXPECT_FALSE(t.logHas("CanvasGroup"));
    EXPECT_FALSE(plain.getComponent<engine::ui::Animator>()) << "the template is left alone";
}

TEST_F(PopupTest, MissingPiecesAreLoggedAndNothingBreaks) {
    opener.popupPrefab = nullptr;
    opener.OpenPopup();
    EXPECT_TRUE(t.logHas("no popup template"));

    GameObject& bare = engine::ui::createUiObject(engine(), "Bare", canvas);
    bare.setActive(false);
    opener.popupPrefab = bare;
    GameObject& copy = open();
    EXPECT_TRUE(t.logHas("has no Popup"));
    EXPECT_FLOAT_EQ(copy.transform().localScale.x, 1) << "left visible";

    // Made outside the canvas, so that it survives the canvas being destroyed below.
    GameObject& loose = engine().createObject("Loose");
    loose.addComponent<Popup>();
    loose.setActive(false);
    engine().destroy(canvas);
    t.step();
    opener.popupPrefab = loose;
    // Clears the remembered canvas, so the opener has to search and finds none.
    opener.m_canvas = nullptr;
    Ref<GameObject> orphan = open();
    EXPECT_TRUE(t.logHas("no canvas"));
    // With no canvas there is no background either, yet Close() must still remove the popup.
    popupOf(*orphan).Close();
    t.advance(0.6);
    EXPECT_FALSE(orphan);
    EXPECT_FALSE(engine().find("PopupBackground"));
}

TEST_F(PopupTest, DestroyingMidAnimationTakesTheBackgroundAlongAndNeverCrashes) {
    Ref<GameObject> opening = open();
    Ref<GameObject> openingBackground = popupOf(*opening).m_background;
    t.step(3);
    // First case: destroying the popup without Close() takes its background with it.
    engine().destroy(*opening);
    t.step();
    EXPECT_FALSE(openingBackground);

    Ref<GameObject> closing = open();
    t.step(3);
    popupOf(*closing).Close();
    t.step(2);
    // Second case: the background goes while the popup is closing. The popup stays until its own
    // time is up.
    engine().destroy(*popupOf(*closing).m_background);
    t.step();
    EXPECT_TRUE(closing);
    t.advance(0.6);
    EXPECT_FALSE(closing);

    open();
    t.step(2);
    popupOf(*opener.lastPopup()).Close();
    // Third case: the canvas takes popup and background away during the closing motion.
    engine().destroy(canvas);
    t.advance(1);
    EXPECT_FALSE(engine().find("PopupBackground"));
    // No tween may go on running once its target is gone.
    EXPECT_EQ(tweens.count(), 0u);
}

} // namespace
