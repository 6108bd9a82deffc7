/*
 * Plays the card game through its screen, tapping buttons and cards where they are drawn, and
 * checks the panels, voice lines, sounds and selection that follow. A menu or lost-panel button
 * starts an animation and the panel changes once it has run, so tests advance by the animation's
 * own length before checking. Where leaving leads depends on the scene that launched the game,
 * which is set before loading.
 */
#include "CardMatchFixture.hpp"
#include "platform/LaunchInfo.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace {

using PairFlip::Card;

class Buttons : public cardtest::CardMatchTest {
protected:
    Buttons() {
        engine().registerScene("party", [](engine::Engine& e) { e.createObject("PartyMenu"); });
    }
    // With no value the LaunchInfo service is not set at all, which is a separate case from one
    // that names this game.
    void launchedFrom(const std::optional<std::string>& scene) {
        if (scene) {
            engine().services().set(
                std::make_shared<platform::LaunchInfo>(platform::LaunchInfo{*scene}));
        }
        load();
    }
    void lose() {
        startGame();
        // Less than a frame is left, so the next step runs the clock out. A failed ASSERT below
        // leaves only lose(), not the test that called it.
        game().tiempoCronometro = 0.01f;
        t.step();
        ASSERT_TRUE(active("panelHasPerdido"));
    }
};

TEST_F(Buttons, TheMenuPlaysItsMusicAndInitialisesASpanishVoice) {
    load();
    EXPECT_EQ(speech->locale, "es-ES");
    EXPECT_TRUE(active("MenuPrincipal"));
    EXPECT_FALSE(active("Panel"));
    EXPECT_EQ(plays("music_menu"), 1);
    EXPECT_EQ(plays("music_game"), 0);
}

TEST_F(Buttons, StartSpeaksAndBeginsTheGameOnceItsAnimationHasPlayed) {
    load();
    tap(*named("botonStartMenuPrincipal"));
    EXPECT_EQ(speech->count("Comienza la partida"), 1);
    EXPECT_EQ(plays("click"), 1);
    // The tap has already run two frames, so the voice and the click come at once while the panel
    // waits for the animation.
    EXPECT_FALSE(active("Panel"));
    t.advance(game().AnimJugarMP->length());
    EXPECT_TRUE(active("Panel"));
    EXPECT_FALSE(active("MenuPrincipal"));
    EXPECT_EQ(textOf("marcadorNivelJuego"), "01");
    EXPECT_EQ(plays("music_game"), 1);
}

TEST_F(Buttons, PlayAgainAndHomeOnTheLostPanel) {
    load();
    lose();
    tap(*named("botonJugarPerdio"));
    EXPECT_EQ(speech->count("Comienza la Partida"), 1);
    t.advance(game().animSalePerdido->length());
    EXPECT_TRUE(active("Panel"));
    EXPECT_FALSE(active("panelHasPerdido"));
    lose();
    tap(*named("botonHomePerdido"));
    EXPECT_EQ(speech->count("Reiniciando partida"), 1);
    t.advance(game().animSalePerdido->length());
    EXPECT_TRUE(active("MenuPrincipal"));
    EXPECT_FALSE(active("panelHasPerdido"));
}

TEST_F(Buttons, ExitAndBackQuitWhenStartedAloneAndGoBackToThePartyMenuOtherwise) {
    struct Case {
        std::optional<std::string> launchedFrom;
        bool quits;
    };
    for (const Case& c :
         {Case{std::nullopt, true}, Case{"cardmatch", true}, Case{"party", false}}) {
        for (bool useBackKey : {false, true}) {
            SCOPED_TRACE(c.launchedFrom.value_or("no launch info") +
                         (useBackKey ? ", back" : ", exit"));
            // The restart gives a fresh engine, so the services, both scenes and the launch info
            // are set up again for each of the 3 * 2 = 6 runs.
            t.restart();
            prepareEngine();
            engine().registerScene("party", [](engine::Engine& e) { e.createObject("PartyMenu"); });
            launchedFrom(c.launchedFrom);
            if (useBackKey) {
                back();
            } else {
                tap(*named("botonSalirMenuPrincipal"));
                // The exit button acts after its animation, while the back key above needs no such
                // wait.
                t.advance(game().AnimSalirMP->length());
            }
            EXPECT_EQ(engine().quitRequested(), c.quits);
            EXPECT_EQ(engine().sceneName(), c.quits ? "cardmatch" : "party");
        }
    }
}

TEST_F(Buttons, OneTapSelectsACardAndTheNextTapOnItLetsItGo) {
    load();
    startGame();
    Card& card = *inPlay().at(0);
    tap(card.gameObject());
    EXPECT_EQ(game().choiceCard, &card);
    EXPECT_TRUE(card.on->enabled());
    EXPECT_EQ(plays("click2"), 1);
    tap(card.gameObject());
    // A second tap on the selected card clears choiceCard instead of matching the card with
    // itself, and makes the same sound.
    EXPECT_EQ(game().choiceCard, nullptr);
    EXPECT_FALSE(card.on->enabled());
    EXPECT_EQ(plays("click2"), 2);
}

TEST_F(Buttons, TappingAPairTurnsItFaceDownAndAWrongPairStaysUp) {
    load();
    startGame();
    auto right = pair();
    choose(right);
    // Outlasts the 0.3 s turn, so both faces are down by the checks.
    t.advance(0.35);
    EXPECT_FALSE(right.first->fg->enabled());
    EXPECT_FALSE(right.second->fg->enabled());
    EXPECT_FALSE(right.first->on->enabled());
    EXPECT_EQ(plays("match"), 1);
    // Chosen among the cards still in play, so the pair just turned down cannot come up again.
    auto wrong = mismatch();
    choose(wrong);
    t.advance(0.35);
    EXPECT_TRUE(wrong.first->fg->enabled());
    EXPECT_TRUE(wrong.second->fg->enabled());
    EXPECT_FALSE(wrong.second->on->enabled());
    EXPECT_EQ(plays("nomatch"), 1);
    // Input has to be open again after a wrong pair, or the player could not go on.
    EXPECT_TRUE(game().isInput);
}

} // namespace
