/*
 * Checks the two ways to lose, by running out of hearts or of time, and the effect of wrong pairs,
 * right pairs and ignored touches. The fixture starts a game, and the tests press cards through
 * choose() or OnPress(). They set tiempoCronometro directly to bring the end of the clock near
 * without waiting for it.
 */
#include "CardMatchFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

class Losing : public cardtest::CardMatchTest {
protected:
    Losing() {
        load();
        startGame();
    }
    // Hearts are numbered from 1 to 5, so n - 1 is the index; n = 0 would read before the array.
    engine::Color heart(int n) {
        const PairFlip::GameManager::Object* hearts[] = {&game().corazon1, &game().corazon2,
                                                         &game().corazon3, &game().corazon4,
                                                         &game().corazon5};
        return (*hearts[n - 1])->getComponent<engine::ui::Image>()->color;
    }
};

TEST_F(Losing, EveryWrongPairCostsTimeAndAHeartAndEveryPairGivesTimeBack) {
    auto wrong = mismatch();
    const float before = game().tiempoCronometro;
    wrong.first->OnPress(true);
    wrong.second->OnPress(true);
    EXPECT_FLOAT_EQ(game().tiempoCronometro, before - 2);
    EXPECT_EQ(game().numeroCorazones, 4);
    // Gives the wrong pair time to resolve before the next press. The clock runs on meanwhile,
    // which is why its value is read again before the right pair.
    t.advance(0.12);
    auto right = pair();
    const float beforePair = game().tiempoCronometro;
    right.first->OnPress(true);
    right.second->OnPress(true);
    EXPECT_FLOAT_EQ(game().tiempoCronometro, beforePair + 2);
    EXPECT_EQ(game().numeroCorazones, 4);
}

TEST_F(Losing, FiveWrongPairsLoseWithTimeLeftAndBreakTheHeartsFromTheLast) {
    for (int wrong = 1; wrong <= 5; ++wrong) {
        choose(mismatch());
        // The first wrong pair breaks heart 5 and the fifth breaks heart 1. The next heart is
        // checked only while one remains, since after the fifth pair it would be heart 0.
        EXPECT_EQ(heart(6 - wrong), game().colorCorazonMalo) << "after wrong pair " << wrong;
        if (wrong < 5) {
            EXPECT_EQ(heart(5 - wrong), game().colorNormal);
            EXPECT_TRUE(active("Panel"));
        }
    }
    EXPECT_TRUE(active("panelHasPerdido"));
    EXPECT_FALSE(active("Panel"));
    EXPECT_TRUE(game().estadoFinalizado);
    EXPECT_EQ(plays("lose"), 1);
    t.advance(1);
    EXPECT_EQ(plays("lose"), 1) << "the lost panel opens once per game";
}

TEST_F(Losing, WrongPairsNearTheEndCanRunTheClockOutFirst) {
    // Of these 3 s the wrong pair takes 2, so the clock ends within the next 1.1 s while four
    // hearts are left.
    game().tiempoCronometro = 3;
    choose(mismatch());
    EXPECT_FALSE(active("panelHasPerdido"));
    t.advance(1.1);
    EXPECT_TRUE(active("panelHasPerdido"));
    EXPECT_EQ(game().numeroCorazones, 4);
    EXPECT_EQ(game().marcadorTiempoJuego->getComponent<engine::ui::Text>()->color,
              game().colorError);
}

TEST_F(Losing, TheLostPanelShowsTheFinalScoreAndTheRecordReadFromTheFile) {
    choose(pair());
    // Outlasts the one-second count of the score, so the record of 10 has been taken before the
    // game is lost.
    t.advance(1.1);
    game().tiempoCronometro = 0.01f;
    t.step();
    ASSERT_TRUE(active("panelHasPerdido"));
    EXPECT_EQ(textOf("marcadorPuntosFinalesPanel"), "10");
    EXPECT_EQ(textOf("marcadorScorePanel"), "10");
    EXPECT_EQ(game().scoreSave, "10");
    // Losing also puts the clock back to its starting value.
    EXPECT_FLOAT_EQ(game().tiempoCronometro, game().tiempoPrincipio);
}

TEST_F(Losing, TouchesThatDoNotCountMakeNoSound) {
    PairFlip::Card* a = mismatch().first;
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each case sets up a single reason to ignore a touch. The end of the loop restores all three
    // states, so that no case passes because of the one before it.
    const Case cases[] = {
        {"while a pair resolves", [&] { game().isInput = false; }},
        {"on a face-down card", [&] { a->HideFg(); }},
        {"after the level's last pair", [&] { game().counter = 0; }},
    };
    for (const Case& c : cases) {
        c.arrange();
        const int clicks = plays("click2");
        a->OnPress(true);
        EXPECT_EQ(plays("click2"), clicks) << c.what;
        EXPECT_EQ(game().choiceCard, nullptr) << c.what;
        game().isInput = true;
        game().counter = 4;
        a->ShowFg();
    }
}

} // namespace
