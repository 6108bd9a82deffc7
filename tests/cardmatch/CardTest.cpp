/*
 * Follows single cards through their turns, reading angle, scale and face at chosen moments. A
 * turn lasts 0.3 s and the face is switched when the card stands edge-on at half time, so checks
 * at 0.1 s and 0.17 s fall on either side of that point. Other tests cover presses during a turn,
 * blank or unknown pictures, and the picture files on disk.
 */
#include "cardmatch/Card.hpp"

#include "CardMatchFixture.hpp"
#include "engine/Resources.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace {

using cardtest::CardMatchTest;
using PairFlip::Card;

class CardTurn : public CardMatchTest {
protected:
    CardTurn() { load(); }

    // A freshly dealt card of level 1, face still hidden.
    Card& hiddenCard() {
        // One step is enough to deal the cards but not to turn them up, so the caller can start
        // the turn itself.
        game().Empieza();
        t.step();
        return *game().cards.at(0);
    }
    // The turn is drawn by narrowing x, so a width below the height means the card is partly
    // turned.
    static float width(const Card& card) { return card.tr->transform().localScale.x; }
    static float height(const Card& card) { return card.tr->transform().localScale.y; }
};

TEST_F(CardTurn, TheFaceAppearsEdgeOnAndTheTurnEndsFlatAfterThreeTenths) {
    Card& card = hiddenCard();
    card.FlipOnCard();
    EXPECT_TRUE(card.ok);
    t.advance(0.1);
    EXPECT_FALSE(card.fg->enabled());
    EXPECT_GT(card.turnAngle(), 45);
    EXPECT_LT(width(card), height(card));
    t.advance(0.07);
    EXPECT_TRUE(card.fg->enabled());
    // 0.1 + 0.07 + 0.15 = 0.32 s, just past the end of the turn.
    t.advance(0.15);
    EXPECT_FLOAT_EQ(card.turnAngle(), 0);
    EXPECT_FLOAT_EQ(width(card), height(card));
}

TEST_F(CardTurn, TurningFaceDownTakesTheCardOutOfPlayAtOnceAndHidesTheFaceEdgeOn) {
    startGame();
    Card& card = *inPlay().at(0);
    card.FlipOffCard();
    // The flag falls at once, so the press below is refused although the face stays visible until
    // half time.
    EXPECT_FALSE(card.ok);
    const int clicks = plays("click2");
    card.OnPress(true);
    EXPECT_EQ(game().choiceCard, nullptr);
    EXPECT_EQ(plays("click2"), clicks);
    t.advance(0.1);
    EXPECT_TRUE(card.fg->enabled());
    t.advance(0.07);
    EXPECT_FALSE(card.fg->enabled());
}

TEST_F(CardTurn, APressBeforeTheFaceShowsReachesTheControllerWhichIgnoresIt) {
    Card& card = hiddenCard();
    card.FlipOnCard();
    t.step();
    const int clicks = plays("click2");
    // ok is already true after FlipOnCard(), so that flag does not stop this press; the selection
    // must still stay empty.
    card.OnPress(true);
    EXPECT_EQ(game().choiceCard, nullptr);
    EXPECT_EQ(plays("click2"), clicks);
}

TEST_F(CardTurn, ABlankDealHidesTheFaceAndALaterTurnShowsTheOldPicture) {
    startGame();
    Card& card = *inPlay().at(0);
    const std::string picture = card.fg->sprite;
    // A type of -1 switches the face off without clearing its sprite, which is why the next turn
    // brings the old picture back.
    card.SetCard(card.no, -1);
    EXPECT_EQ(card.type, -1);
    EXPECT_FALSE(card.fg->enabled());
    EXPECT_EQ(card.fg->sprite, picture);
    card.FlipOnCard();
    t.advance(0.35);
    EXPECT_TRUE(card.fg->enabled());
    EXPECT_EQ(card.fg->sprite, picture);
}

TEST_F(CardTurn, AnOutOfRangePictureLeavesTheCardBlankWithAWarning) {
    startGame();
    Card& card = *inPlay().at(0);
    // Picture indexes run from 0 to 39, so 40 is the first one out of range.
    card.SetCard(card.no, 40);
    EXPECT_FALSE(card.fg->enabled());
    EXPECT_TRUE(t.logHas("no picture 40"));
}

TEST_F(CardTurn, TurningAFaceUpCardPlaysTheWholeTurnAgain) {
    startGame();
    Card& card = *inPlay().at(0);
    card.FlipOnCard();
    t.advance(0.14);
    EXPECT_GT(card.turnAngle(), 80);
    // Still short of half time: the face that was already up is not hidden when the new turn
    // starts.
    EXPECT_TRUE(card.fg->enabled());
    t.advance(0.2);
    EXPECT_FLOAT_EQ(card.turnAngle(), 0);
}

TEST(CardPictures, FortyDistinctPicturesNamedRpg01ToRpg40) {
    // The file number is the index plus one, padded to two digits, so 0 gives 01 and 9 gives 10.
    EXPECT_EQ(Card::pictureName(0), "Icons/rpg01");
    EXPECT_EQ(Card::pictureName(9), "Icons/rpg10");
    EXPECT_EQ(Card::pictureName(39), "Icons/rpg40");
    const std::filesystem::path sprites = engine::Resources::defaultRoot() / "sprites";
    std::set<std::string> contents;
    for (int i = 0; i < Card::kPictures; ++i) {
        std::ifstream in(sprites / (Card::pictureName(i) + ".png"), std::ios::binary);
        ASSERT_TRUE(in) << Card::pictureName(i);
        contents.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The set holds file contents, so two files with the same bytes would leave fewer than 40
    // entries.
    EXPECT_EQ(contents.size(), static_cast<std::size_t>(Card::kPictures));
}

} // namespace
