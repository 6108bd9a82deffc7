/*
 * Checks when a level's cards turn, when the next level comes, and what happens after the last
 * level or when the player leaves during a change. The fixture starts a game, and clearLevel()
 * ends the current level by finding its pairs. The tests then advance the clock to just before and
 * just after an expected moment, so a delay that drifts fails on one side.
 */
#include "CardMatchFixture.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace {

using PairFlip::Card;

class Levels : public cardtest::CardMatchTest {
protected:
    Levels() {
        load();
        startGame();
    }
    std::string levelText() {
        return game().marcadorNivelJuego->getComponent<engine::ui::Text>()->text;
    }
    // Finds every pair but the last and presses the last one's cards; the level ends there.
    void clearLevel() {
        while (game().counter > 1) {
            choose(pair());
        }
        // The last two cards are pressed directly, so the caller's advance() calls count from the
        // second press.
        auto [a, b] = pair();
        a->OnPress(true);
        b->OnPress(true);
    }
};

TEST_F(Levels, LevelOneDealsItsCardsFaceDownAndTurnsThemUpAfterOneAndAHalfSeconds) {
    game().Empieza();
    t.step();
    EXPECT_EQ(levelText(), "01");
    EXPECT_TRUE(inPlay().empty());
    t.advance(1.4);
    EXPECT_TRUE(inPlay().empty());
    t.advance(0.3);
    EXPECT_EQ(inPlay().size(), 9u);
}

// The steps add up from the last pair: no star at 0.45 s but one at 0.55 s, and still level 01 at
// 2.45 s but 02 at 2.55 s. Level 2 has 6 pairs, and its 12 cards are up by 2.9 s.
TEST_F(Levels, ClearingLevelOneLeadsToLevelTwoTwoAndAHalfSecondsAfterTheLastPair) {
    const int flips = plays("flip");
    clearLevel();
    ASSERT_EQ(game().counter, 0);
    t.advance(0.45);
    EXPECT_EQ(plays("star"), 0);
    t.advance(0.1);
    EXPECT_EQ(plays("star"), 1);
    t.advance(0.75); // 1.3 s: the single card has turned face down
    EXPECT_TRUE(inPlay().empty());
    EXPECT_EQ(levelText(), "01");
    t.advance(1.15);
    EXPECT_EQ(levelText(), "01");
    t.advance(0.1);
    EXPECT_EQ(levelText(), "02");
    EXPECT_EQ(speech->count("Muy bien. Has pasado al nivel2"), 1);
    EXPECT_EQ(plays("flip"), flips + 1);
    EXPECT_EQ(game().counter, 6);
    t.advance(0.35);
    EXPECT_EQ(inPlay().size(), 12u);
}

TEST_F(Levels, ClearingLevelSevenWinsAfterATenthAndMovesToEightWithoutADeal) {
    dealLevel(7);
    clearLevel();
    // Keeps references to the cards on the table, so a deal that replaced them during the wait
    // would show below.
    const std::vector<engine::Ref<Card>> dealt = game().cards;
    EXPECT_EQ(speech->count("Muy bien. Has Ganado. Eres de los mejores que han jugado. Bravo"), 1);
    t.advance(0.05);
    EXPECT_FALSE(active("panelHasTriunfado"));
    t.advance(0.07);
    EXPECT_TRUE(active("panelHasTriunfado"));
    EXPECT_FALSE(active("Panel"));
    t.advance(2.4);
    EXPECT_EQ(levelText(), "08");
    EXPECT_EQ(speech->count("Muy bien. Has pasado al nivel8"), 0);
    EXPECT_EQ(game().cards.size(), dealt.size());
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        EXPECT_TRUE(dealt[i]);
        EXPECT_EQ(game().cards[i], dealt[i]);
    }
    EXPECT_EQ(game().grid->childCount(), 36u);
}

TEST_F(Levels, AGameStartedDuringALevelChangeKeepsItsOwnGrid) {
    clearLevel();
    // The player leaves about 0.9 s into the change and starts a new game. The 3 s wait then
    // passes the moment at which the old change would have dealt level 2 over the new cards.
    t.advance(0.5);
    tap(*named("botonHomeJuego"));
    t.advance(0.4);
    ASSERT_TRUE(active("MenuPrincipal"));
    game().Empieza();
    const std::vector<engine::Ref<Card>> dealt = game().cards;
    t.advance(3);
    EXPECT_EQ(levelText(), "01");
    EXPECT_EQ(game().counter, 4);
    ASSERT_EQ(game().cards.size(), 9u);
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        EXPECT_TRUE(dealt[i]) << "card " << i << " was replaced";
    }
    EXPECT_EQ(inPlay().size(), 9u);
}

} // namespace
