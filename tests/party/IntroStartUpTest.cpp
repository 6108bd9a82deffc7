/*
 * Steps the start-up scene through time and checks which screen is up at each stage. The stored
 * policy value picks the path: 0 leads from the logo to the language panel, which waits for the
 * player, 1 goes on through the loading screen to the menu, and another value stays at the logo.
 * Tests that need a stored value write it before build, because the first frame runs there. Times
 * are checked just before and just after each change, to leave room for the length of a frame.
 */
#include "IntroFixture.hpp"
#include "party/idioma.hpp"
#include "shell/PoliticaInicio.hpp"

namespace introtest {
namespace {

class IntroStartUpTest : public IntroTest {};

TEST_F(IntroStartUpTest, AFreshInstallShowsTheLanguagePanelFiveSecondsAfterTheStart) {
    build();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().getInt(kPolicyKey, -1), 0);
    EXPECT_EQ(screen(), "Logo");
    EXPECT_FALSE(gated->activeSelf());
    EXPECT_FALSE(policyOpener->activeSelf());
    t.advance(4.9);
    EXPECT_EQ(screen(), "Logo");
    // The total is now 5.05 s, just past the five seconds of the logo.
    t.advance(0.15);
    EXPECT_EQ(screen(), "IdiomasPrimeraVez");
    t.advance(30);
    EXPECT_EQ(screen(), "IdiomasPrimeraVez") << "the panel waits for the player";
}

TEST_F(IntroStartUpTest, LeavingTheLanguagePanelGoesThroughTheLoadingScreenToTheMenu) {
    build();
    auto& chooser = languages->addComponent<party::idioma>();
    t.advance(5.05);
    chooser.IdiomaAleman();
    // The panel's way out is called by hand, after the language has been chosen.
    game->CargandoElementosMenuPrincipal();
    EXPECT_EQ(prefs().getInt("IDIOMA", -1), 3);
    EXPECT_EQ(screen(), "Cargando");
    t.advance(kLoading - 0.1);
    EXPECT_EQ(screen(), "Cargando");
    t.advance(0.15);
    EXPECT_EQ(screen(), "MenuPrincipal");
    EXPECT_TRUE(policyOpener->activeSelf()) << "the policy is still to be accepted";
    EXPECT_FALSE(gated->activeSelf());
}

TEST_F(IntroStartUpTest, WithThePolicyAcceptedTheMenuComesAfterTheLogoAndTheLoadingScreen) {
    prefs().setInt(kPolicyKey, 1);
    build();
    EXPECT_TRUE(gated->activeSelf()) << "shown from the start";
    t.advance(4.9);
    EXPECT_EQ(screen(), "Logo");
    t.advance(0.2);
    EXPECT_EQ(screen(), "Cargando");
    t.advance(kLoading - 0.2); // 5 + kLoading - 0.1 s after the start
    EXPECT_EQ(screen(), "Cargando");
    // The total is now 7.6 s, past the 7.5 s made up of 5 s of logo and 2.5 s of loading.
    t.advance(0.2);
    EXPECT_EQ(screen(), "MenuPrincipal");
    EXPECT_TRUE(gated->activeSelf());
    EXPECT_FALSE(policyOpener->activeSelf());
}

TEST_F(IntroStartUpTest, APolicyValueOtherThanZeroOrOneStopsAtTheLogo) {
    prefs().setInt(kPolicyKey, 2);
    build();
    t.advance(20);
    EXPECT_EQ(screen(), "Logo");
    EXPECT_TRUE(gated->activeSelf()) << "left as the scene made it";
    // The menu can still be opened by a direct call, which leaves the odd value in the
    // preferences.
    game->CargaMenuPrincipal();
    EXPECT_EQ(screen(), "MenuPrincipal");
    EXPECT_FALSE(policyOpener->activeSelf());
    EXPECT_EQ(prefs().getInt(kPolicyKey, -1), 2);
}

TEST_F(IntroStartUpTest, AcceptingThePolicyWhileTheMenuIsShownRevealsTheGatedObjectsAtOnce) {
    build();
    t.advance(5.05);
    game->CargandoElementosMenuPrincipal();
    t.advance(kLoading + 0.05);
    ASSERT_EQ(screen(), "MenuPrincipal");
    // The call checks the stored key itself, so it reveals nothing while the value is still 0.
    game->CargaElementosBloq();
    EXPECT_FALSE(gated->activeSelf()) << "not before the key is stored";

    prefs().setInt(kPolicyKey, 1);
    // As the back-key controller reaches it after the acceptance.
    auto* policy = engine().find("ControladorIntro")->getComponent<shell::PoliticaInicio>();
    // The lookup by the shell type has to find the game's own component, as the back key knows
    // only that type.
    ASSERT_NE(policy, nullptr);
    policy->CargaElementosBloq();
    EXPECT_TRUE(gated->activeSelf());
}

TEST_F(IntroStartUpTest, ASecondTapOnTheWayOutBringsTheMenuOnce) {
    build();
    t.advance(5.05);
    game->CargandoElementosMenuPrincipal();
    t.advance(1.0);
    game->CargandoElementosMenuPrincipal();
    // This is 2.55 s after the first tap but only 1.55 s after the second, so a timer restarted by
    // the second tap would not have ended yet.
    t.advance(kLoading - 0.95);
    EXPECT_EQ(screen(), "MenuPrincipal") << "timed from the first tap";
    menu->setActive(false); // the player has moved on
    // A second timer would end 2.5 s after the second tap, well inside this wait, and would bring
    // the hidden menu back.
    t.advance(kLoading);
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(IntroStartUpTest, ThePolicyKeyIsSharedAndAnEmptyOneFallsBackOnTheCommonDefault) {
    build();
    EXPECT_EQ(game->claveCompartida(), kPolicyKey);

    t.restart();
    // The lambda runs after the fixture has filled in its fields, so clearing the key here is what
    // the component wakes with.
    build([](IntroGame& g) { g.keyPoliticInicio.clear(); });
    EXPECT_EQ(game->claveCompartida(), IntroGame::kDefaultPolicyKey);
    EXPECT_TRUE(prefs().has(IntroGame::kDefaultPolicyKey));
    EXPECT_TRUE(t.logHas("keyPoliticInicio is empty"));
}

TEST_F(IntroStartUpTest, UnsetScreensAreSkipped) {
    {
        // The fixture's own build is not used, so the screens stay null, and the menu list holds a
        // null entry as well.
        engine::Engine::BuildScope scope(engine());
        game = &engine().createObject(IntroGame::kObjectName).addComponent<IntroGame>();
        game->objetosMenu = {nullptr};
    }
    t.step();
    t.advance(5.05);
    game->CargandoElementosMenuPrincipal();
    t.advance(game->segundosApareceMenu + 0.05);
    game->CargaElementosBloq();
    EXPECT_EQ(prefs().getInt(IntroGame::kDefaultPolicyKey, -1), 0);
}

} // namespace
} // namespace introtest
