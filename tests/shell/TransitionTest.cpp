/*
 * Steps simulated time through scene transitions and checks the overlay's opacity, the moment of
 * the load and what is left behind. The fixture registers a scene that records when it loaded and
 * how opaque the overlay was then, and each test starts a transition from a component or directly
 * with LoadLevel. Half the duration covers the screen, the other half clears it, and the overlay
 * has to outlive the scene change in between.
 */
#include "shell/Transition.hpp"

#include "ShellFixture.hpp"
#include "shell/SceneTransition.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using engine::GameObject;
using engine::Ref;
using shell::SceneTransition;
using shell::Transition;

class TransitionTest : public shelltest::ShellFixture {
protected:
    TransitionTest() {
        engine().registerScene("Next", [this](engine::Engine& e) {
            loadedAt = e.time().time;
            coverAtLoad = overlayAlpha();
            box("NextBox", engine::ui::createCanvas(e, "Canvas"));
        });
        starter = engine().createObject("Starter").addComponent<SceneTransition>();
        starter->scene = "Next";
        t.step();
    }

    // Returns -1 when there is no canvas or it has no child, which keeps a missing overlay apart
    // from a fully transparent one at 0.
    float overlayAlpha() {
        GameObject* canvasObject = engine().find("TransitionCanvas");
        if (!canvasObject || canvasObject->childCount() == 0) {
            return -1;
        }
        return alphaOf(canvasObject->child(0));
    }

    int rootsNamed(const std::string& name) {
        int count = 0;
        for (std::size_t i = 0; i < engine().rootCount(); ++i) {
            count += engine().root(i).name() == name ? 1 : 0;
        }
        return count;
    }

    Ref<SceneTransition> starter;
    std::optional<double> loadedAt;
    float coverAtLoad = -1;
};

TEST_F(TransitionTest, CoversLoadsWhenFullyCoveredThenClearsAndGoes) {
    const double begun = engine().time().time;
    starter->PerformTransition();
    ASSERT_TRUE(Transition::m_canvas);
    EXPECT_EQ(Transition::m_canvas->name(), "TransitionCanvas");
    EXPECT_GE(Transition::m_canvas->getComponent<engine::ui::Canvas>()->sortingOrder,
              Transition::kSortingOrder);

    // The opacity is taken only while the scene is still unloaded, so after the loop `previous`
    // holds the frame just before the load.
    float previous = 0;
    while (!loadedAt) {
        // The load is due at about 0.5 s; the limit of 0.6 s ends the loop if it never comes.
        ASSERT_LT(engine().time().time - begun, 0.6) << "the scene never loaded";
        t.step();
        if (!loadedAt) {
            EXPECT_GE(overlayAlpha(), previous) << "covering never goes back";
            previous = overlayAlpha();
        }
    }
    EXPECT_EQ(previous, 1) << "fully covered in the frame before the load";
    EXPECT_NEAR(*loadedAt - begun, 0.5, 2 * testkit::TestEngine::kStep);
    // The load lands at the end of the frame in which clearing has taken its first step.
    EXPECT_GT(coverAtLoad, 0.9f);
    EXPECT_EQ(engine().sceneName(), "Next");
    EXPECT_FALSE(starter) << "the old scene went";

    t.advance(0.25);
    EXPECT_GT(overlayAlpha(), 0) << "the overlay survived the load, clearing";
    EXPECT_LT(overlayAlpha(), 1);
    // 0.25 s and 0.3 s after the load make 0.55 s, just past the half second that clearing takes.
    t.advance(0.3);
    EXPECT_FALSE(engine().find("TransitionCanvas"));
    EXPECT_FALSE(engine().find("Transition"));
    EXPECT_FALSE(Transition::m_canvas);
}

TEST_F(TransitionTest, OverlayColourIsTheFadeColour) {
    starter->color = engine::Color{0.2f, 0.4f, 0.6f, 1};
    starter->PerformTransition();
    t.advance(0.3);
    const engine::Color drawn =
        engine().find("TransitionCanvas")->child(0).getComponent<engine::ui::Image>()->color;
    EXPECT_FLOAT_EQ(drawn.g, 0.4f);
    EXPECT_GT(drawn.a, 0.5f);
}

TEST_F(TransitionTest, OverlayLetsTapsThrough) {
    GameObject& below = box("Below", canvas);
    starter->PerformTransition();
    t.advance(0.3);
    EXPECT_EQ(ui.hitTest({540, 960}), &below);
}

TEST_F(TransitionTest, OverlappingTransitionsEachRemoveTheirOwnOverlay) {
    starter->PerformTransition();
    t.advance(0.2);
    Transition::LoadLevel(engine(), "Next", 1, engine::Color::white());
    t.advance(0.5);
    // At 0.7 s the first overlay is clearing until about 1.0 s, while the second, begun at 0.2 s,
    // lasts until about 1.2 s, so both exist.
    EXPECT_EQ(rootsNamed("TransitionCanvas"), 2);
    t.advance(1.0);
    EXPECT_FALSE(engine().find("TransitionCanvas"));
    EXPECT_FALSE(engine().find("TransitionOverlay"));
}

TEST_F(TransitionTest, ZeroDurationLoadsAtOnceAndLeavesNothing) {
    starter->duration = 0;
    starter->PerformTransition();
    t.step(3);
    EXPECT_EQ(engine().sceneName(), "Next");
    EXPECT_FALSE(engine().find("TransitionCanvas"));
}

TEST_F(TransitionTest, UnknownSceneIsLoggedAndTheOverlayStillGoes) {
    starter->scene = "Nowhere";
    starter->PerformTransition();
    t.advance(1.1);
    EXPECT_TRUE(t.logHas("Nowhere"));
    EXPECT_FALSE(engine().find("TransitionCanvas"));
}

TEST_F(TransitionTest, CutShortAnywhereItNeverLeavesTheScreenCovered) {
    starter->PerformTransition();
    t.advance(0.2);
    // The transition object goes while still covering; its canvas must go with it by the next
    // frame.
    engine().destroy(*engine().find("Transition"));
    t.step();
    EXPECT_FALSE(engine().find("TransitionCanvas"));

    Transition::LoadLevel(engine(), "Next", 1, engine::Color::black());
    t.advance(0.7);
    // At 0.7 s the overlay is clearing. Losing the canvas first must end the transition object too
    // and leave no tween running.
    engine().destroy(*Transition::m_canvas);
    t.advance(1);
    EXPECT_FALSE(engine().find("Transition"));
    EXPECT_EQ(tweens.count(), 0u);
}

} // namespace
