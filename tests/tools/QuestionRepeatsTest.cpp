/*
 * Feeds whole question packs as text to the repeat checker and compares the complete list of
 * reports. A pack is parsed, its questions are turned into views, and these go to the checker
 * together with the pack's line numbers, so a report can name the lines of both questions.
 */
#include "tools/QuestionRepeats.hpp"

#include "party/QuestionPack.hpp"

#include <gtest/gtest.h>

namespace {

// What the checker reports on a pack's questions, named by their lines.
std::vector<std::string> reportsOn(std::string_view text) {
    party::PackResult result = party::QuestionPack::parse(text, "pack");
    // A gtest ASSERT needs a void function, so a failed parse is recorded here and the early
    // return below keeps the missing pack from being read.
    EXPECT_TRUE(result.pack) << result.problem.describe();
    std::vector<std::string> reports;
    if (!result.pack) {
        return reports;
    }
    std::vector<party::QuestionView> questions;
    for (const party::ItemPregunta& q : result.pack->questions) {
        questions.push_back(party::QuestionView::of(q));
    }
    tools::QuestionRepeats::check(questions, result.pack->lines, "line",
                                  [&](const std::string& what) { reports.push_back(what); });
    return reports;
}

TEST(QuestionRepeatsTest, ReportsRepeatedPackQuestionsWithTheLinesOfBoth) {
    struct Case {
        const char* name;
        const char* pack;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"exact duplicate",
         "# Night\nHave you ever sung in the shower?\n\nHave you ever sung in the shower?\n",
         {"line 4 repeats the text 'Have you ever sung in the shower?'",
          "lines 2 and 4 ask nearly the same: 'Have you ever sung in the shower?' / 'Have you "
          "ever sung in the shower?'"}},
        {"reworded duplicate",
         "Have you ever fallen asleep at the cinema?\n# a comment\n"
         "Have you ever fallen asleep in the cinema during a film?\n",
         {"lines 1 and 3 ask nearly the same: 'Have you ever fallen asleep at the cinema?' / "
          "'Have you ever fallen asleep in the cinema during a film?'"}},
        {"distinct questions sharing words",
         "Have you ever been stuck in a lift?\n"
         "Have you ever taken the stairs up ten floors so you would not get stuck in the lift?\n"
         "Have you ever missed a flight?\nHave you ever had an airline lose your suitcase?\n",
         {}},
        {"translated pack",
         "# Trips\n"
         "T-1|ido a Roma?|been to Rome?|DOS|Es-tu déjà allé à Rome ?|Warst du schon mal in Rom?|"
         "你去过罗马吗？|Sei mai stato a Roma?|Você já foi a Roma?\n"
         "T-2|perdido un vuelo?|missed a flight?|UNO|Es-tu déjà allé à Rome ?|Hast du schon "
         "mal einen Flug verpasst?|你错过过航班吗？|Hai mai perso un volo?|Você já perdeu um "
         "voo?\n"
         "T-3|estado en Roma?|been in Rome?|TRES|As-tu déjà visité Rome ?|Hast du "
         "schon mal Rom besucht?|你参观过罗马吗？|Hai mai visitato Roma?|Você já visitou Roma?\n",
         {"line 3 repeats the fr text 'Es-tu déjà allé à Rome ?'",
          "lines 2 and 4 ask nearly the same: 'been to Rome?' / 'been in Rome?'"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reportsOn(c.pack), c.reports) << c.name;
    }
}

} // namespace
