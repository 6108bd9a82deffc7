/*
 * Tests the helpers behind menus and popups: erasing preferences, switching popups on a timer, an
 * animated popup with a backdrop, the back key, and ending the process. Fixtures build the objects
 * and fill in the component's fields, and the tests then move simulated time across each delay.
 * Results are read from which objects exist or are active, from animator states and from counters.
 * Where components are created inside a build scope, their references are set before that scope
 * closes.
 */
#include "ShellFixture.hpp"
#include "engine/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Animation.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "shell/AtrasAndroid.hpp"
#include "shell/CierraAbrePopup.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/PopupZorvik.hpp"
#include "shell/Resetear.hpp"
#include "shell/TERMINATODO.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Ref;

// ---------------------------------------------------------------- Resetear

class ResetearTest : public testkit::EngineTest {
protected:
    // A scene "Juego" with the reset component; each build is counted.
    void registerScene(std::int32_t modoReset) {
        // modoReset is captured by value because the builder runs again on later loads, long after
        // this call has returned. The count includes the first load, requested below.
        engine().registerScene("Juego", [this, modoReset](engine::Engine& e) {
            ++builds;
            e.createObject("Reset").addComponent<shell::Resetear>().modoReset = modoReset;
        });
        engine().loadScene("Juego");
    }
    // Looked up afresh on each call, because every load builds a new Reset object and an older
    // reference would be stale.
    shell::Resetear& reset() { return *engine().find("Reset")->getComponent<shell::Resetear>(); }

    int builds = 0;
};

TEST_F(ResetearTest, ErasesTheStoredPreferencesAndReloadsTheScene) {
    engine().prefs().setInt("IDIOMA", 3);
    engine().prefs().setString("POLITIC NEW", "1");
    registerScene(0);
    t.step();
    // Nothing here sets this name; the component took it from the scene it runs in.
    EXPECT_EQ(reset().escenaRecarga, "Juego");
    EXPECT_TRUE(engine().prefs().has("IDIOMA")) << "only a reset erases";

    reset().Reseteo();
    EXPECT_FALSE(engine().prefs().has("IDIOMA"));
    EXPECT_FALSE(engine().prefs().has("POLITIC NEW"));
    // The preferences are gone at once but the reload comes later: still one build after 0.1
    // seconds, two after 0.25.
    t.advance(0.1);
    EXPECT_EQ(builds, 1);
    t.advance(0.15);
    EXPECT_EQ(builds, 2);
}

TEST_F(ResetearTest, ResetsByItselfWhenItsModeSaysSo) {
    engine().prefs().setInt("CAT_GENERAL", 1);
    registerScene(shell::Resetear::kResetWhenEnabled);
    t.step();
    EXPECT_FALSE(engine().prefs().has("CAT_GENERAL"));
    t.advance(0.25);
    // At least two rather than exactly two, since the rebuilt scene has the same mode and resets
    // itself again.
    EXPECT_GE(builds, 2);
}

// ---------------------------------------------------------------- CierraAbrePopup

class CierraAbrePopupTest : public shelltest::ShellFixture {
protected:
    // Makes an inactive template. Opening it produces a copy with "(Clone)" added to its name, so
    // tests can tell the copy from the template.
    GameObject& popupTemplate(const std::string& name) {
        GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        o.addComponent<engine::ui::CanvasGroup>();
        o.addComponent<engine::ui::Animator>(engine::ui::popupController());
        o.addComponent<shell::Popup>();
        o.setActive(false);
        return o;
    }

    // With closing false the component opens the popup of its own opener, and with true it closes
    // the live copy of toClose. The opener is set up in both modes, so a closing test can also
    // show that nothing was opened.
    shell::CierraAbrePopup& timedSwitch(bool closing, GameObject* toClose) {
        engine::Engine::BuildScope build(engine());
        GameObject& o = engine().createObject("Cambio");
        o.addComponent<shell::PopupOpener>().popupPrefab = &popupTemplate("Siguiente");
        auto& timed = o.addComponent<shell::CierraAbrePopup>();
        timed.tiempoCierra = 1;
        timed.seCierraSolo = closing;
        timed.popupCierra = toClose;
        return timed;
    }
};

TEST_F(CierraAbrePopupTest, OpensItsOwnPopupAfterTheDelay) {
    timedSwitch(false, nullptr);
    t.advance(0.9);
    EXPECT_EQ(engine().find("Siguiente(Clone)"), nullptr);
    t.advance(0.2);
    EXPECT_NE(engine().find("Siguiente(Clone)"), nullptr);
}

TEST_F(CierraAbrePopupTest, InClosingModeClosesTheLiveCopyAfterTheDelayAndOpensNothing) {
    GameObject& tmpl = popupTemplate("Anterior");
    shell::PopupOpener& opener = engine().createObject("Abre").addComponent<shell::PopupOpener>();
    opener.popupPrefab = &tmpl;
    opener.OpenPopup();
    // A Ref, because the copy is destroyed during the test and has to be checked afterwards.
    Ref<GameObject> live = opener.lastPopup();
    // The template is passed, not the copy, so the component has to find the live popup that came
    // from it.
    timedSwitch(true, &tmpl);

    t.advance(0.9);
    EXPECT_TRUE(live->getComponent<engine::ui::Animator>()->isInState("Open"));
    t.advance(0.2);
    EXPECT_TRUE(live->getComponent<engine::ui::Animator>()->isInState("Close"));
    // The copy outlives the start of its closing state, and is gone by 1.7 seconds in all.
    t.advance(0.6);
    EXPECT_FALSE(live);
    EXPECT_EQ(engine().find("Siguiente(Clone)"), nullptr);
}

TEST_F(CierraAbrePopupTest, InClosingModeAPopupClosedAlreadyIsNoError) {
    GameObject& tmpl = popupTemplate("Anterior");
    timedSwitch(true, &tmpl);
    // No copy was ever opened, so the timer fires with nothing to close and must not log anything.
    t.advance(1.2);
    EXPECT_FALSE(t.logHas("CierraAbrePopup"));
}

// ---------------------------------------------------------------- PopupZorvik

class PopupZorvikTest : public shelltest::ShellFixture {
protected:
    // The references are assigned after the component is added but inside the build scope. The
    // first test finds both objects hidden without taking a step, so the component's setup runs
    // when the scope closes and already sees them.
    PopupZorvikTest() {
        engine::Engine::BuildScope build(engine());
        panel = &engine::ui::createUiObject(engine(), "Aviso", canvas);
        panel->addComponent<engine::ui::Animation>();
        backdrop = &engine::ui::createUiObject(engine(), "Fondo", canvas);
        zorvik = &engine().createObject("Zorvik").addComponent<shell::PopupZorvik>();
        zorvik->objetoPopup = panel;
        zorvik->objetoNull = backdrop;
        zorvik->animacionEntrada = clip(0.5f, 0, 1);
        zorvik->animacionSalida = clip(0.4f, 1, 0);
    }

    // A clip that scales from one value to another in the given time. The entrance grows from 0 to
    // 1 in 0.5 seconds and the exit shrinks back in 0.4.
    static std::shared_ptr<const engine::ui::AnimationClip> clip(float seconds, float from,
                                                                 float to) {
        engine::ui::AnimationClip c;
        c.scale({{0, from}, {seconds, to}});
        return std::make_shared<const engine::ui::AnimationClip>(std::move(c));
    }

    engine::ui::Animation& animation() { return *panel->getComponent<engine::ui::Animation>(); }

    GameObject* panel = nullptr;
    GameObject* backdrop = nullptr;
    shell::PopupZorvik* zorvik = nullptr;
};

TEST_F(PopupZorvikTest, StartsHiddenWithTheEntranceAsTheDefaultClip) {
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(backdrop->activeSelf());
    EXPECT_EQ(animation().defaultClip, shell::PopupZorvik::kEntrance);
}

TEST_F(PopupZorvikTest, ComesInWithItsBackdropAndGoesAfterTheExitClip) {
    zorvik->PopupEntra();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_TRUE(animation().isPlaying(shell::PopupZorvik::kEntrance));

    // Outlasts the 0.5 second entrance, so the exit starts from a popup that is fully in.
    t.advance(0.6);
    zorvik->PopupSale();
    EXPECT_TRUE(animation().isPlaying(shell::PopupZorvik::kExit));
    // 0.3 of the exit's 0.4 seconds, so both objects must still be active. The next 0.15 make
    // 0.45, and then both are hidden.
    t.advance(0.3);
    EXPECT_TRUE(panel->activeSelf()) << "still on its way out";
    t.advance(0.15);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(backdrop->activeSelf());
}

TEST_F(PopupZorvikTest, WithoutItsReferencesEveryStepIsSkipped) {
    auto& bare = engine().createObject("Vacio").addComponent<shell::PopupZorvik>();
    bare.PopupEntra();
    bare.PopupSale();
    t.step();
    // The whole log must be empty, so a warning from anywhere would fail the test, not just one
    // from this component.
    EXPECT_TRUE(engine().log().lines().empty());
}

// ---------------------------------------------------------------- AtrasAndroid

struct LeaveCase {
    // The object's name is what varies between the cases, and the component's reaction to the back
    // key depends on it.
    const char* objectName;
    bool asksFirst;
};

class AtrasAndroidTest : public testkit::EngineTest,
                         public ::testing::WithParamInterface<LeaveCase> {
protected:
    // The UI is installed first because pressBack needs the Input service. The question object
    // starts inactive, so finding it active later means the key press showed it.
    AtrasAndroidTest() {
        engine::ui::installUi(engine());
        engine().registerScene("MenuBolas",
                               [](engine::Engine& e) { e.createObject("MenuPrincipalBolas"); });
        engine::Engine::BuildScope build(engine());
        leave = &engine().createObject("DeseaSalir");
        leave->setActive(false);
        atras = &engine().createObject(GetParam().objectName).addComponent<shell::AtrasAndroid>();
        atras->deseaSalirObject = leave;
        atras->nombreEscena = "MenuBolas";
    }

    // Queues a full press and release, then gives the engine two steps to deliver it and react.
    void pressBack() {
        auto& input = *engine().services().get<engine::input::Input>();
        input.push(engine::input::BackDown{});
        input.push(engine::input::BackUp{});
        t.step(2);
    }

    bool inMenu() { return engine().find("MenuPrincipalBolas") != nullptr; }

    GameObject* leave = nullptr;
    shell::AtrasAndroid* atras = nullptr;
};

TEST_P(AtrasAndroidTest, TheBackKeyAsksOnTheWayOutAndOtherwiseChangesSceneOneSecondLater) {
    pressBack();
    EXPECT_EQ(leave->activeSelf(), GetParam().asksFirst);
    t.advance(0.9);
    EXPECT_FALSE(inMenu());
    t.advance(0.2);
    // A button that asks first must still not have changed scene after 1.1 seconds; the other one
    // must have.
    EXPECT_EQ(inMenu(), !GetParam().asksFirst);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AtrasAndroidTest,
                         ::testing::Values(LeaveCase{"BotonSi", true},
                                           LeaveCase{"BotonMenuPrincipal", true},
                                           LeaveCase{"BotonAtras", false}),
                         [](const auto& tested) { return std::string(tested.param.objectName); });

// A fixture of its own, so that its test runs with the single case below and not with all three
// rows above.
class AtrasAndroidMenuTest : public AtrasAndroidTest {};

TEST_P(AtrasAndroidMenuTest, GoingToTheMainMenuChangesSceneWhereverItSits) {
    atras->irAMainMenu();
    // Switched off right after the call, so the pending one-second wait must not depend on this
    // object staying active. The button is also one that would merely ask if the back key were
    // pressed.
    atras->gameObject().setActive(false);
    t.advance(1.1);
    EXPECT_TRUE(inMenu());
}

INSTANTIATE_TEST_SUITE_P(Buttons, AtrasAndroidMenuTest,
                         ::testing::Values(LeaveCase{"BotonSi", true}));

// ---------------------------------------------------------------- TERMINATODO

TEST(TERMINATODOTest, EndsTheProcessWhenItFirstRunsAndAgainWhenTheAppQuits) {
    testkit::TestEngine t;
    int kills = 0;
    auto& end = t->createObject("Fin").addComponent<shell::TERMINATODO>();
    // Replaced before the first step, which would otherwise end the test process itself.
    end.killProcess = [&kills] { ++kills; };
    EXPECT_EQ(kills, 0);
    t.step();
    EXPECT_EQ(kills, 1);
    // Besides calling killProcess, the first run also asks the engine to quit.
    EXPECT_TRUE(t->quitRequested());
    // The quit notification calls it once more, so the count goes from 1 to 2.
    t->applicationQuit();
    EXPECT_EQ(kills, 2);
}

} // namespace
