/*
 * Checks which clip the round plays for a matching and for a differing answer: in list order, at
 * random, with a counter out of range and without the tagged sound object. Answers are given
 * through the fixture, and answerSounds() then keeps the one-shot names starting with "si" or
 * "no", which leaves out the panel, finish and star clips.
 */
#include "RoundScene.hpp"

namespace roundtest {
namespace {

class RoundSoundsTest : public RoundTest {
protected:
    // Presses Yes on questions of 70 % Yes (a match) or 30 % Yes (no match), as `matches` says.
    void play(const std::vector<bool>& matches) {
        // One question more than there are answers, so the last next() still has one to show.
        build(static_cast<int>(matches.size()) + 1);
        for (std::size_t i = 0; i < matches.size(); ++i) {
            storeShares(static_cast<int>(i), matches[i] ? 70 : 30);
        }
        openAndShow();
        for (std::size_t i = 0; i < matches.size(); ++i) {
            answer(true);
            next();
        }
    }
    std::vector<std::string> answerSounds() const {
        std::vector<std::string> names;
        for (const std::string& name : oneShots()) {
            if (name.starts_with("si") || name.starts_with("no")) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_F(RoundSoundsTest, InOrderTheSoundsFollowTheirListsAndWrap) {
    play({true, false, true, true, false});
    // Three matches over a list of two wrap back to si1 and leave the Yes counter at 1; the
    // one-clip list returns to 0 after each mismatch.
    EXPECT_EQ(answerSounds(), (std::vector<std::string>{"si1", "no1", "si2", "si1", "no1"}));
    EXPECT_EQ(game->valorSonarSi, 1);
    EXPECT_EQ(game->valorSonarNo, 0);
}

TEST_F(RoundSoundsTest, ACounterPastTheEndOfItsListPlaysNothing) {
    build(3);
    storeShares(0, 70);
    storeShares(1, 30);
    // One past the last index of the two-clip list: the match stays silent and the counter
    // unchanged, while the mismatch still sounds.
    game->valorSonarSi = 2;
    openAndShow();
    answer(true);
    next();
    answer(true);
    EXPECT_EQ(answerSounds(), (std::vector<std::string>{"no1"}));
    EXPECT_EQ(game->valorSonarSi, 2);
}

TEST_F(RoundSoundsTest, AtRandomEachSoundComesFromTheRightList) {
    build(13);
    game->sonidosDesordenados = true;
    for (int i = 0; i < 12; ++i) {
        storeShares(i, i % 3 == 0 ? 30 : 70);
    }
    openAndShow();
    for (int i = 0; i < 12; ++i) {
        answer(true);
        next();
    }
    std::vector<std::string> sounds = answerSounds();
    ASSERT_EQ(sounds.size(), 12u);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (i % 3 == 0) {
            EXPECT_EQ(sounds[i], "no1");
        } else {
            EXPECT_TRUE(sounds[i] == "si1" || sounds[i] == "si2") << sounds[i];
        }
    }
    // Four of the twelve answers differ and eight match, so si1 sounding eight times would mean
    // that si2 never did.
    EXPECT_NE(std::count(sounds.begin(), sounds.end(), "si1"), 8) << "never the second clip";
    EXPECT_EQ(game->valorSonarSi, 0);
}

TEST_F(RoundSoundsTest, TheAnswerSoundNeedsTheObjectTaggedSound) {
    build(2);
    storeShares(0, 70);
    soundObject->setTag("Untagged");
    openAndShow();
    answer(true);
    EXPECT_TRUE(answerSounds().empty());
}

} // namespace
} // namespace roundtest
