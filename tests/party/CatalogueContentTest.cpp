/*
 * Checks how the catalogue's JSON text becomes lists of games and offline entries. One test loads
 * the shipped file through the engine's resources; the others pass their own text to parse,
 * covering entries that must be dropped, text that is no usable document, and the family mode
 * filter applied after parsing. Every test also hands over a captured log, because a rejected
 * entry shows only as a missing item and a log line.
 */
#include "party/CatalogueContent.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

#include <gtest/gtest.h>

namespace {

using party::CatalogueContent;

class CatalogueContentTest : public ::testing::Test {
protected:
    CatalogueContentTest() {
        // Captures messages for log.count() without printing them. GoogleTest builds a new fixture
        // for each test, so counts start from zero.
        log.setEcho(false);
        log.setCapture(true);
    }
    engine::Log log;
};

TEST_F(CatalogueContentTest, TheShippedCatalogueHoldsItsGamesListsAndTextsInSevenLanguages) {
    engine::Resources resources(engine::Resources::defaultRoot());
    CatalogueContent content = CatalogueContent::load(resources, log);
    // ASSERT and not EXPECT, since the next lines index into the lists and must not run if the
    // size is wrong.
    ASSERT_EQ(content.lists.size(), 2u);
    EXPECT_FALSE(content.lists[0].paid);
    EXPECT_TRUE(content.lists[1].paid);
    EXPECT_EQ(content.lists[0].games.size() + content.lists[1].games.size(), 8u);
    EXPECT_EQ(content.offline.size(), 3u) << "the offline count always says 3";
    for (const auto& genre : content.genres) {
        for (const std::string& variant : genre) {
            EXPECT_FALSE(variant.empty());
        }
    }
    // Index 1 is the English variant.
    EXPECT_EQ(content.text("filterPaid", log)[1], "Paid");
    // Checked last, so that warnings from the text lookup above count as well as those from
    // loading.
    EXPECT_EQ(log.count("warning"), 0u) << "no warning for the shipped file";
}

TEST_F(CatalogueContentTest, GamesThatLackWhatTheCatalogueNeedsAreLeftOut) {
    // One valid game followed by five that each break a single rule: empty title, a store that is
    // no web address, age 5, an unknown genre, and rating 7. The offline entry has a file address.
    // That makes six rejections, the minimum expected in the log below.
    const char* text = R"json({"lists": [{"kind": "free", "games": [
        {"title": "Good", "store": "https://store.example/good", "genre": "PUZLES", "age": 7,
         "rating": 4.46},
        {"title": "", "store": "https://store.example/a", "genre": "PUZLES", "age": 3, "rating": 4},
        {"title": "Script", "store": "javascript:alert(1)", "genre": "PUZLES", "age": 3, "rating": 4},
        {"title": "Odd age", "store": "https://store.example/b", "genre": "PUZLES", "age": 5, "rating": 4},
        {"title": "Odd genre", "store": "https://store.example/c", "genre": "OPERA", "age": 3, "rating": 4},
        {"title": "Too good", "store": "https://store.example/d", "genre": "PUZLES", "age": 3, "rating": 7}
    ]}], "offline": [{"name": "Shell", "url": "file:///etc/passwd", "icon": "x"}]})json";
    CatalogueContent content = CatalogueContent::parse(text, log);
    ASSERT_EQ(content.lists.size(), 1u);
    ASSERT_EQ(content.lists[0].games.size(), 1u);
    const promo::Item& good = content.lists[0].games[0];
    EXPECT_EQ(good.titulo, "Good");
    EXPECT_EQ(good.pegi, promo::Item::EDAD::PEGI_7);
    EXPECT_EQ(good.cateBoton, promo::Item::TIPO_CATEGORIA::PUZLES);
    // The rating 4.46 is rounded to the nearest tenth, giving 4.5.
    EXPECT_FLOAT_EQ(good.valoracion, 4.5f) << "kept to tenths";
    EXPECT_TRUE(content.offline.empty());
    EXPECT_GE(log.count("is left out"), 6u);
}

TEST_F(CatalogueContentTest, TextThatIsNoDocumentGivesAnEmptyCatalogue) {
    // Covers no text at all, an array at the top level, valid JSON with a number where the lists
    // belong, and text that does not parse. Each has to return normally with nothing in it.
    for (const char* text : {"", "[1, 2]", "{\"lists\": 3}", "not json"}) {
        CatalogueContent content = CatalogueContent::parse(text, log);
        EXPECT_TRUE(content.lists.empty()) << text;
        EXPECT_TRUE(content.offline.empty()) << text;
    }
}

// Family mode takes the catalogue's games rated 18 out of every list (16 stays) and marks the
// built-in more-games entries rated 18, which the panel leaves out; off, nothing changes.
TEST_F(CatalogueContentTest, FamilyModeLeavesOutTheGamesRatedForAdults) {
    // Ages sit on both sides of the limit: 3 and 18 in the first list, 16 and 18 in the second,
    // only 18 in the third. The offline entries have no age, 18, 16 and a string in place of a
    // number.
    const char* text = R"json({"lists": [
        {"kind": "free", "games": [
            {"title": "Kids", "store": "https://s.example/k", "genre": "PUZLES", "age": 3, "rating": 4},
            {"title": "Night", "store": "https://s.example/n", "genre": "CASINO", "age": 18, "rating": 4}
        ]},
        {"kind": "paid", "games": [
            {"title": "Teens", "store": "https://s.example/t", "genre": "ACCION", "age": 16, "rating": 4},
            {"title": "Later", "store": "https://s.example/l", "genre": "CARTAS", "age": 18, "rating": 3}
        ]},
        {"kind": "paid", "games": [
            {"title": "Only adult", "store": "https://s.example/o", "genre": "CARTAS", "age": 18, "rating": 3}
        ]}],
        "offline": [
            {"name": "Plain", "url": "https://s.example/p", "icon": "p"},
            {"name": "Grown", "url": "https://s.example/g", "icon": "g", "age": 18},
            {"name": "Teen", "url": "https://s.example/e", "icon": "e", "age": 16},
            {"name": "Odd", "url": "https://s.example/o", "icon": "o", "age": "old"}
        ]})json";
    CatalogueContent content = CatalogueContent::parse(text, log);
    // The entry with the unreadable age is kept, unlike a game with a bad age, which is dropped.
    ASSERT_EQ(content.offline.size(), 4u);
    EXPECT_FALSE(content.offline[0].adult);
    EXPECT_TRUE(content.offline[1].adult);
    EXPECT_FALSE(content.offline[2].adult);
    EXPECT_FALSE(content.offline[3].adult) << "a bad age counts as unrated, with a warning";
    // The message names the entry by its zero-based position, and is logged once.
    EXPECT_EQ(log.count("offline[3]"), 1u);

    // A copy taken first, because leaveOutAdultGames changes the object in place.
    const CatalogueContent whole = content;
    content.leaveOutAdultGames(log);
    // Lists are never removed, so their positions stay the same even when one loses all its games.
    ASSERT_EQ(content.lists.size(), 3u);
    ASSERT_EQ(content.lists[0].games.size(), 1u);
    EXPECT_EQ(content.lists[0].games[0].titulo, "Kids");
    ASSERT_EQ(content.lists[1].games.size(), 1u);
    EXPECT_EQ(content.lists[1].games[0].titulo, "Teens");
    EXPECT_TRUE(content.lists[2].games.empty()) << "an all-adult list is empty, not broken";
    // One game goes from each of the three lists, and the total is reported in a single line.
    EXPECT_EQ(log.count("family mode leaves out 3 game(s) for adults"), 1u);
    EXPECT_EQ(content.offline.size(), 4u) << "the panel itself leaves out its adult entries";
    // The copy still has 2 + 2 games in its first two lists, so filtering one catalogue does not
    // reach into another.
    EXPECT_EQ(whole.lists[0].games.size() + whole.lists[1].games.size(), 4u);
}

} // namespace
