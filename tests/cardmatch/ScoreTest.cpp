/*
 * Checks the points for a pair, the count of the shown score towards a new value, and the number
 * formats of the displays. The score itself changes at once while the text on screen catches up
 * over a second, so the tests read puntos for the one and shownScore() for the other.
 */
#include "CardMatchFixture.hpp"
#include "cardmatch/NumberFormat.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using PairFlip::NumberFormat::grouped;
using PairFlip::NumberFormat::seconds;
using PairFlip::NumberFormat::twoDigits;

class Score : public cardtest::CardMatchTest {
protected:
    Score() {
        load();
        startGame();
    }
    int shownScore() {
        std::string text = game().marcadorPuntosJuego->getComponent<engine::ui::Text>()->text;
        // Without this, stoi would stop at the comma and read "1,000" as 1.
        std::erase(text, ',');
        return std::stoi(text);
    }
};

TEST_F(Score, APairIsWorthTheSquareOfTheLevelTimesTen) {
    const int points[] = {10, 40, 90, 160, 250, 360, 490};
    for (int level = 1; level <= 7; ++level) {
        dealLevel(level);
        // The score adds up across the levels, so only the difference is compared: level 3 gives 3
        // * 3 * 10 = 90.
        const int before = game().puntos;
        choose(pair());
        EXPECT_EQ(game().puntos - before, points[level - 1]) << "level " << level;
    }
}

TEST_F(Score, TheFirstPairOfLevelThreeCountsUpFrom40To130OverOneSecond) {
    dealLevel(3);
    // With false the score is set without a count, so 40 is shown after one frame.
    game().SetScore(40, false);
    t.step();
    EXPECT_EQ(shownScore(), 40);
    auto [a, b] = pair();
    a->OnPress(true);
    b->OnPress(true);
    EXPECT_EQ(game().puntos, 130);
    EXPECT_EQ(shownScore(), 130) << "the final value is written at once";
    t.step();
    int last = shownScore();
    EXPECT_LT(last, 45) << "then the count starts from the old score";
    const double began = engine().time().time;
    while (shownScore() < 130) {
        // Ends the test if the count stalls; otherwise this loop would never finish.
        ASSERT_LT(engine().time().time - began, 1.1);
        t.step();
        EXPECT_GE(shownScore(), last);
        last = shownScore();
    }
    EXPECT_GT(engine().time().time - began, 0.9);
    EXPECT_EQ(game().sampleScore, 130);
}

TEST_F(Score, ANewCountReplacesOneStillRunning) {
    game().SetScore(500, true);
    t.advance(0.3);
    game().SetScore(0, false);
    // Waits past the 0.7 s the first count had left. If it were still running, it would write 500
    // over the 0.
    t.advance(1.0);
    EXPECT_EQ(shownScore(), 0);
}

TEST(NumberFormat, PatternsOfTheDisplays) {
    const std::pair<long long, const char*> groups[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {19820, "19,820"}, {-1234567, "-1,234,567"}};
    for (auto [value, text] : groups) {
        EXPECT_EQ(grouped(value), text);
    }
    // Halves round away from zero, not to the even number: 40.5 gives 41. A value that rounds to
    // zero from below shows no minus sign.
    const std::pair<double, const char*> times[] = {{60, "60"},   {40.49, "40"},    {39.5, "40"},
                                                    {40.5, "41"}, {0.49, "0"},      {-0.4, "0"},
                                                    {-0.6, "-1"}, {1234.4, "1,234"}};
    for (auto [value, text] : times) {
        EXPECT_EQ(seconds(value), text) << value;
    }
    EXPECT_EQ(twoDigits(1), "01");
    EXPECT_EQ(twoDigits(8), "08");
    EXPECT_EQ(twoDigits(12), "12");
}

} // namespace
