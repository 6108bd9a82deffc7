/*
 * Checks what CrossPromoItem::fromJson makes of good, odd and broken text. The tests feed it JSON
 * together with the fixture's log, then check the returned record and, where a report matters, the
 * captured log lines. Odd members inside a usable list are tolerated silently, while unusable
 * text, overlong names and refused ages leave a warning. The last test also follows an age into
 * adult() and shownCount().
 */
#include "promo/CrossPromoItem.hpp"

#include "engine/Log.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using promo::CrossPromoItem;
using Item = CrossPromoItem::Item;

// GoogleTest builds a new fixture for each test, so captured lines do not carry over between
// tests. A loop inside one test shares the log and has to clear it itself.
class CrossPromoItemTest : public ::testing::Test {
protected:
    CrossPromoItemTest() {
        log.setEcho(false);
        log.setCapture(true);
    }
    engine::Log log;
};

TEST_F(CrossPromoItemTest, EntriesKeepTheirOrderAndMissingMembersStayEmpty) {
    CrossPromoItem record = CrossPromoItem::fromJson(R"({
        "crossItems": [
            {"game": "Bolas", "urlIcon": "https://x/b.png", "urlPlayStore": "https://play/b"},
            {"game": "Cartas", "extra": 4},
            {"urlPlayStore": "https://play/c", "game": 7},
            "not an entry"
        ],
        "other": true
    })",
                                                     log);
    // Four entries in, four items out: an unknown member is ignored, a number where text belongs
    // reads as empty, and the bare string becomes a default item instead of being dropped, so
    // positions still match the source.
    EXPECT_THAT(record.crossItems,
                ::testing::ElementsAre(Item{"Bolas", "https://x/b.png", "https://play/b"},
                                       Item{"Cartas", "", ""}, Item{"", "", "https://play/c"},
                                       Item{}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CrossPromoItemTest, AnObjectWithoutTheListIsAnEmptyList) {
    EXPECT_TRUE(CrossPromoItem::fromJson(R"({"games": []})", log).crossItems.empty());
    EXPECT_TRUE(CrossPromoItem::fromJson(R"({"crossItems": []})", log).crossItems.empty());
}

TEST_F(CrossPromoItemTest, UnusableTextGivesAnEmptyRecordAndAWarning) {
    // The texts fail in different ways: empty, cut short, not JSON, valid JSON whose top level is
    // not an object, a crossItems that is not a list, and text left over after a complete object.
    for (const char* text : {"", "{\"crossItems\": [", "not json at all", "[1, 2]", "\"text\"",
                             R"({"crossItems": {"game": "x"}})", "{} trailing"}) {
        SCOPED_TRACE(text);
        // Without this, the second text would see two lines and fail the count of one below.
        log.clearCaptured();
        EXPECT_NO_THROW({
            CrossPromoItem record = CrossPromoItem::fromJson(text, log);
            EXPECT_TRUE(record.crossItems.empty());
        });
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_THAT(log.lines()[0].text, ::testing::HasSubstr("cross_promotion"));
    }
}

TEST_F(CrossPromoItemTest, LongGameNamesAreCutOnACharacterWithOneWarning) {
    // 70 two-byte letters and 5000 ASCII ones: both are cut to the limit, whole characters only.
    std::string accented;
    for (int i = 0; i < 70; ++i) {
        accented += "\xC3\xA9";
    }
    const std::string flood(5000, 'A');
    CrossPromoItem record = CrossPromoItem::fromJson(R"({"crossItems": [{"game": ")" + accented +
                                                         R"(", "urlPlayStore": "https://play/a"},
                           {"game": ")" + flood + R"("}, {"game": "Short"}]})",
                                                     log);
    ASSERT_EQ(record.crossItems.size(), 3u);
    // The limit counts characters, not bytes. Each accented letter takes two bytes in UTF-8, so
    // the expected cut lies at twice the limit.
    EXPECT_EQ(record.crossItems[0].game, accented.substr(0, 2 * CrossPromoItem::kMaxGameChars));
    EXPECT_EQ(record.crossItems[0].urlPlayStore, "https://play/a");
    EXPECT_EQ(record.crossItems[1].game, std::string(CrossPromoItem::kMaxGameChars, 'A'));
    EXPECT_EQ(record.crossItems[2].game, "Short");
    // Two names were cut, yet the whole list gives a single warning.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0].text, ::testing::HasSubstr("are cut"));
}

// An age is a whole number of years; anything else leaves the game unrated, with one warning.
TEST_F(CrossPromoItemTest, AgesAreWholeYearsAndOnlyEighteenAndOverIsAdult) {
    struct Case {
        // Null leaves the member out of the entry, which is accepted silently; the text "null"
        // writes a JSON null, which is refused.
        const char* age;
        int years;
        bool adult;
        bool refused;
    };
    const Case cases[] = {
        {nullptr, 0, false, false}, {"3", 3, false, false},   {"16", 16, false, false},
        {"18", 18, true, false},    {"21", 21, true, false},  {"\"18\"", 0, false, true},
        {"17.9", 0, false, true},   {"-1", 0, false, true},   {"100", 0, false, true},
        {"1e30", 0, false, true},   {"true", 0, false, true}, {"null", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age ? c.age : "no age");
        log.clearCaptured();
        const std::string entry = std::string(R"({"game": "G")") +
                                  (c.age ? std::string(R"(, "age": )") + c.age : "") + "}";
        const CrossPromoItem record =
            CrossPromoItem::fromJson(R"({"crossItems": [)" + entry + "]}", log);
        ASSERT_EQ(record.crossItems.size(), 1u);
        EXPECT_EQ(record.crossItems[0].age, c.years);
        EXPECT_EQ(record.crossItems[0].adult(), c.adult);
        EXPECT_EQ(log.count("is ignored; those games count as unrated"), c.refused ? 1u : 0u);
        // A refused age counts as 0, so the game stays visible even with adult games hidden:
        // "\"18\"" gives 0 years and a count of 1, while 18 gives a count of 0.
        EXPECT_EQ(record.shownCount(true), c.adult ? 0u : 1u);
        EXPECT_EQ(record.shownCount(false), 1u);
    }
}

} // namespace
