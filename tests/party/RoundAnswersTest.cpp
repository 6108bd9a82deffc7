#include "party/RoundAnswers.hpp"

#include <gtest/gtest.h>

namespace {

using party::RoundAnswers;

TEST(RoundAnswersTest, StoredMarksAreReadWithinTheQuestionCount) {
    struct Case {
        std::optional<std::string> stored;
        int questions, passed, legacy;
        std::string marks;
        int matchesBeforeAll;
    };
    const Case cases[] = {
        {std::string("1101"), 4, 4, 0, "1101", 3},
        {std::string("11011111"), 4, 4, 0, "1101", 3}, // longer than the list: cut
        {std::string("1x?0"), 4, 4, 0, "1--0", 1},     // unknown marks: unanswered
        {std::string(""), 3, 3, 2, "---", 0},          // stored empty: nothing answered
        {std::nullopt, 4, 3, 2, "110-", 2},            // before marks existed: count kept
        {std::nullopt, 3, 70, 61, "111", 3},           // past the list and the count: capped
        {std::nullopt, 3, -4, -1, "---", 0},
        {std::nullopt, 0, 5, 5, "", 0},
    };
    for (const Case& c : cases) {
        RoundAnswers a = RoundAnswers::from(c.stored, c.questions, c.passed, c.legacy);
        EXPECT_EQ(a.marks(), c.marks) << c.marks;
        EXPECT_EQ(a.matchesBefore(c.questions), c.matchesBeforeAll) << c.marks;
    }
}

TEST(RoundAnswersTest, TheLatestAnswerOfAQuestionReplacesItsEarlierOne) {
    RoundAnswers a = RoundAnswers::from(std::nullopt, 3, 0, 0);
    a.record(0, true);
    a.record(0, true);
    EXPECT_EQ(a.matchesBefore(3), 1);
    a.record(0, false);
    EXPECT_EQ(a.matchesBefore(3), 0);
    a.record(2, true);
    EXPECT_EQ(a.matchesBefore(2), 0);
    EXPECT_EQ(a.matchesBefore(99), 1);
    a.record(-1, true);
    a.record(3, true);
    EXPECT_EQ(a.marks(), "0-1");
    a.clear();
    EXPECT_EQ(a.marks(), "---");
}

} // namespace
