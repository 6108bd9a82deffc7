/*
 * Plays yes/no rounds through GroupRound and checks the splits, match rates, turn order and spoken
 * questions that come out, then checks how GroupPlayers cleans, stores and keys the group's names.
 * A round runs in a fixed order: nextQuestion opens a question, each player answers once, and the
 * next question opens when nobody is left to answer. The results are read back from the recorded
 * answers by question index or by player index. The name tests go through the preferences of a
 * test engine, which are read again after a restart.
 */
#include "party/GroupRound.hpp"

#include "engine/Prefs.hpp"
#include "party/ClavesCategoria.hpp"
#include "party/GroupPlayers.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using party::GroupRound;

// Ana, Ben and Chen over five questions (1 = Yes).
GroupRound playedRound() {
    // One row for each question, one column for each player in the order Ana, Ben, Chen.
    const int answers[5][3] = {{1, 1, 0}, {0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    GroupRound round(3);
    for (const auto& row : answers) {
        EXPECT_TRUE(round.nextQuestion());
        for (std::size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(round.turn(), p);
            EXPECT_TRUE(round.answer(p, row[p] == 1));
        }
        // An empty turn means everyone has answered, which is the condition for the next
        // nextQuestion to succeed.
        EXPECT_FALSE(round.turn());
    }
    return round;
}

TEST(GroupRound, ThreePlayersFiveQuestionsSplitsMajorityMatchRatesAndMostDivisive) {
    GroupRound round = playedRound();
    struct Expected {
        int yes;
        std::vector<std::size_t> saidYes;
        bool majority;
        std::vector<std::size_t> withMajority;
    };
    // The fifth row has one Yes against two No, so the majority is No and players 0 and 2 are with
    // it. A unanimous No, as in the second row, puts all three with the majority.
    const Expected expected[5] = {{2, {0, 1}, true, {0, 1}},
                                  {0, {}, false, {0, 1, 2}},
                                  {2, {0, 2}, true, {0, 2}},
                                  {3, {0, 1, 2}, true, {0, 1, 2}},
                                  {1, {1}, false, {0, 2}}};
    for (std::size_t q = 0; q < 5; ++q) {
        GroupRound::Split s = round.split(q);
        EXPECT_EQ(s.yes, expected[q].yes) << q;
        EXPECT_EQ(s.no, 3 - expected[q].yes) << q;
        EXPECT_EQ(s.saidYes, expected[q].saidYes) << q;
        EXPECT_EQ(s.majority, expected[q].majority) << q;
        EXPECT_EQ(s.withMajority, expected[q].withMajority) << q;
    }
    // Ana 5/5, Ben 3/5, Chen 4/5.
    EXPECT_EQ(round.matchRate(0), 100);
    // Ben is with the majority in questions 1, 2 and 4, which is 3 of 5, or 60.
    EXPECT_EQ(round.matchRate(1), 60);
    EXPECT_EQ(round.matchRate(2), 80);
    // Gaps 1, 3, 1, 3, 1: the first question closest to even.
    EXPECT_EQ(round.mostDivisive(), 0u);
}

TEST(GroupRound, TiesUnanimityAndTurnsOutOfOrder) {
    GroupRound round(2);
    EXPECT_FALSE(round.answer(0, true)); // no question yet
    // The rate is empty, not 0, while there is nothing to count.
    EXPECT_FALSE(round.matchRate(0));
    round.nextQuestion();
    EXPECT_TRUE(round.answer(1, true));
    EXPECT_FALSE(round.answer(1, false)); // answered already
    EXPECT_FALSE(round.answer(2, true));  // no such player
    EXPECT_FALSE(round.nextQuestion());   // not everyone has answered
    EXPECT_EQ(round.turn(), 0u);
    round.answer(0, false);
    GroupRound::Split tie = round.split(0);
    // A majority of No is also false here, so the empty withMajority is what tells a tie from it.
    EXPECT_FALSE(tie.majority);
    EXPECT_TRUE(tie.withMajority.empty());
    EXPECT_FALSE(round.matchRate(0)); // a tie has no majority to go with
    EXPECT_EQ(round.mostDivisive(), 0u);
    GroupRound alike(4);
    alike.nextQuestion();
    for (std::size_t p = 0; p < 4; ++p) {
        alike.answer(p, true);
    }
    // With all four in agreement the gap is 4, the whole group, and no question counts as
    // divisive.
    EXPECT_FALSE(alike.mostDivisive());
    // The constructor brings a group size outside the limits to the nearest one instead of
    // refusing it.
    EXPECT_EQ(GroupRound(1).players(), GroupRound::kMinPlayers);
    EXPECT_EQ(GroupRound(20).players(), GroupRound::kMaxPlayers);
}

TEST(GroupRound, TheQuestionNamesThePlayerInEachLanguage) {
    party::ItemPregunta q{"G1",
                          "te has dormido en el cine?",
                          "fallen asleep at the cinema?",
                          "T'es-tu déjà endormi au cinéma ?",
                          "Bist du schon mal im Kino eingeschlafen?",
                          "你在电影院睡着过吗？",
                          "Ti sei mai addormentato al cinema?",
                          "Você já dormiu no cinema?"};
    // Spanish and English texts are stored without their opening words, which askedOf adds. The
    // other languages hold full sentences, whose first letter is lowered after the name, and
    // Chinese takes its own full-width comma.
    EXPECT_EQ(GroupRound::askedOf("Ana", q, 0), "Ana, ¿alguna vez te has dormido en el cine?");
    EXPECT_EQ(GroupRound::askedOf("Ana", q, 1), "Ana, have you ever fallen asleep at the cinema?");
    EXPECT_EQ(GroupRound::askedOf("Ana", q, 3), "Ana, bist du schon mal im Kino eingeschlafen?");
    EXPECT_EQ(GroupRound::askedOf("安娜", q, 4), "安娜，你在电影院睡着过吗？");
    EXPECT_EQ(GroupRound::askedOf("Ana", q, 6), "Ana, você já dormiu no cinema?");
}

TEST(GroupPlayers, NamesAreKeptAcrossARestartCleanedAndAtMostEight) {
    testkit::TestEngine t;
    // Twelve entries go in. The two blank ones are dropped, and of the ten left the first eight
    // stay, so Hal and Ivy are lost.
    std::vector<std::string> kept = party::GroupPlayers::save(
        t->prefs(), {" Ana ", "", "Ben\n", "Chen", "  ", std::string(60, 'x'), "Dora", "Eli", "Fay",
                     "Gus", "Hal", "Ivy"});
    ASSERT_EQ(kept.size(), 8u);
    EXPECT_EQ(kept[0], "Ana");
    EXPECT_EQ(kept[1], "Ben");
    EXPECT_EQ(kept[3].size(), party::GroupPlayers::kMaxNameBytes);
    // A name cut to its limit never ends inside a character.
    EXPECT_EQ(party::GroupPlayers::clean(std::string(47, 'a') + "é"), std::string(47, 'a'));
    t.restart();
    EXPECT_EQ(party::GroupPlayers::load(t->prefs()), kept);
}

TEST(GroupPlayers, TheGroupsProgressKeyIsNoneOfTheSoloRoundsKeys) {
    const std::string base = "CAT_GENERAL";
    const std::string group = party::GroupPlayers::progressKey(base);
    namespace k = party::claves;
    // A shared key would let the group's progress overwrite a value of the solo rounds.
    for (const std::string& solo :
         {base, k::pregActiva(base), k::valorCoincide(base), k::indiceCategoria(base),
          k::estrellas(base), k::presentaEstrellas(base), k::completado(base),
          k::respuestas(base)}) {
        EXPECT_NE(group, solo);
    }
}

} // namespace
