/*
 * Checks how a deck of card types is composed, how a list is shuffled from a millisecond, and how
 * a dealt level lies on the grid. The plain tests call compose and Shuffle directly on the types
 * 0, 1, 2 and so on, so a result can be read as positions in the list. The Dealing tests load the
 * game, deal a level and compare its cards with a shuffle the test repeats from the same clock
 * reading.
 */
#include "cardmatch/Deck.hpp"

#include "CardMatchFixture.hpp"
#include "cardmatch/ListExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <numeric>

namespace {

using PairFlip::Deck;
using PairFlip::ListExtensions;

std::vector<int> firstTypes(int count) {
    std::vector<int> types(static_cast<std::size_t>(count));
    std::iota(types.begin(), types.end(), 0);
    return types;
}

struct DeckCase {
    int pairs;
    int cards;
    std::vector<int> expected;
};

// For 4 pairs and 9 cards, types 0 to 3 appear once in each half, and the single comes from
// position 2 * 4 = 8, so types 4 to 7 are skipped. With 12 pairs and 25 cards the single is type
// 24.
TEST(Deck, PairsComeFromTheFirstTypesAndSinglesFromTwicePairsOn) {
    const DeckCase cases[] = {
        {4, 9, {0, 1, 2, 3, 0, 1, 2, 3, 8}},
        {6, 12, {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}},
        {12, 25, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 24}},
    };
    for (const DeckCase& c : cases) {
        EXPECT_EQ(Deck::compose(firstTypes(40), c.pairs, c.cards), c.expected) << c.cards;
    }
}

TEST(Deck, TooFewPicturesLeaveTheRestBlank) {
    // Eight types end at position 7, so the single wanted from position 8 becomes -1.
    EXPECT_EQ(Deck::compose(firstTypes(8), 4, 9), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, -1}));
    // The third pair has no type here, so it is blank in both halves and the deck still holds six
    // cards.
    EXPECT_EQ(Deck::compose(firstTypes(2), 3, 6), (std::vector<int>{0, 1, -1, 0, 1, -1}));
    EXPECT_TRUE(Deck::compose(firstTypes(40), 4, 0).empty());
}

TEST(ListExtensions, OneMillisecondGivesOneOrderAndEveryOrderKeepsTheElements) {
    std::vector<int> a = firstTypes(40), b = firstTypes(40), c = firstTypes(40);
    ListExtensions::Shuffle(a, 417);
    ListExtensions::Shuffle(b, 417);
    ListExtensions::Shuffle(c, 418);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, firstTypes(40));
    // Sorting undoes the shuffle, so equality shows that no element was lost or doubled.
    std::sort(c.begin(), c.end());
    EXPECT_EQ(c, firstTypes(40));
    std::vector<int> none, one{7};
    ListExtensions::Shuffle(none, 5);
    ListExtensions::Shuffle(one, 5);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ListExtensions, TheMillisecondIsThePartOfTheSecond) {
    // The fraction is cut and not rounded: 1.2345 gives 234, and 59.9999 gives 999 and never 1000.
    // A negative time and NaN give 0.
    const std::pair<double, int> cases[] = {
        {0.0, 0},  {1.2345, 234}, {59.9999, 999},
        {12.0, 0}, {-1.0, 0},     {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (auto [seconds, millisecond] : cases) {
        EXPECT_EQ(ListExtensions::millisecondOf(seconds), millisecond) << seconds;
    }
}

class Dealing : public cardtest::CardMatchTest {
protected:
    Dealing() { load(); }
};

TEST_F(Dealing, LevelsOneAndFiveDealTheirPairsAndOneSingleFromTheSkippedTypesOn) {
    struct Level {
        int level;
        int pairs;
        int cards;
    };
    for (Level l : {Level{1, 4, 9}, Level{5, 12, 25}}) {
        game().Empieza();
        // The deal's shuffles take the clock's millisecond, which stands still between frames.
        std::vector<int> types = firstTypes(40);
        ListExtensions::Shuffle(types, ListExtensions::millisecondOf(engine().time().unscaledTime));
        dealLevel(l.level);
        ASSERT_EQ(game().cards.size(), static_cast<std::size_t>(l.cards));
        EXPECT_EQ(game().counter, l.pairs);
        // Counts cards by type. Level 1 must show 4 types twice and 1 type once, which makes 9
        // cards of 5 types.
        std::map<int, int> shown;
        for (const auto& card : game().cards) {
            ASSERT_TRUE(card);
            ++shown[card->type];
        }
        for (int k = 0; k < l.pairs; ++k) {
            EXPECT_EQ(shown[types[static_cast<std::size_t>(k)]], 2) << "level " << l.level;
        }
        // The single stands at position 8 of the shuffled types in level 1 and at 24 in level 5.
        EXPECT_EQ(shown[types[static_cast<std::size_t>(2 * l.pairs)]], 1) << "level " << l.level;
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(l.pairs + 1));
        EXPECT_EQ(inPlay().size(), static_cast<std::size_t>(l.cards));
    }
}

TEST_F(Dealing, CardsSitColumnByColumnAtOnePitchFromTheGridsMiddle) {
    game().Empieza();
    dealLevel(2);
    // The pitch is 155. Twelve cards make 4 columns of 3 rows, so the outer columns lie 1.5
    // pitches (232.5) from the middle and the outer rows 1 pitch. Card 11 = 3 * 3 + 2 is the top
    // of the last column, and card 1 is in the middle row at y 0.
    const float pitch = 2.0f / 4 * 310;
    EXPECT_FLOAT_EQ(game().width, pitch);
    // Column-major: card i * rows + j is column i, row j; row 0 is the lowest.
    const auto& first = game().cards.at(0)->tr->transform();
    const auto& last = game().cards.at(11)->tr->transform();
    EXPECT_FLOAT_EQ(first.localPosition.x, -1.5f * pitch);
    EXPECT_FLOAT_EQ(first.localPosition.y, -1.0f * pitch);
    EXPECT_FLOAT_EQ(last.localPosition.x, 1.5f * pitch);
    EXPECT_FLOAT_EQ(last.localPosition.y, 1.0f * pitch);
    EXPECT_FLOAT_EQ(game().cards.at(1)->tr->transform().localPosition.y, 0);
    EXPECT_FLOAT_EQ(first.localScale.y, 0.5f);
    EXPECT_EQ(game().grid->childCount(), 12u);
}

} // namespace
