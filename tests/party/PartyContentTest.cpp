/*
 * Checks how the game's two JSON files are read: one with the categories and texts, the other with
 * the scene's ranges, colours, sounds and layout. Faulty content must not stop the reading: a bad
 * value is reported in the log and keeps its default, and a category that cannot be played is left
 * out. The tests hand JSON text to the parsers, or a folder to the loader, along with a log of
 * their own, then look at both the result and the captured lines. The shipped files must read
 * without a warning and agree with the built-in defaults.
 */
#include "party/PartyContent.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "party/ContentJson.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using party::PartyContent;
using party::PartySceneConfig;

// Reads a file from the real content folder as raw bytes. A file that cannot be opened gives an
// empty string and no failure here, so the checks on the parsed result have to notice it.
std::string shipped(const char* name) {
    std::ifstream in(engine::Resources::defaultRoot() / "content" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps its lines in memory for the tests to search and prints nothing, so the warnings provoked
// on purpose do not clutter the test output.
struct QuietLog {
    engine::Log log;
    QuietLog() {
        log.setEcho(false);
        log.setCapture(true);
    }
    // Counts lines of exactly the warning level; a line of another level does not add to it.
    std::size_t warnings() const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) {
            n += line.level == engine::LogLevel::Warning ? 1 : 0;
        }
        return n;
    }
};

TEST(PartyContent, ShippedContentReadsWithoutAWarning) {
    QuietLog q;
    PartyContent content =
        PartyContent::parse(shipped("party.json"), shipped("party_scene.json"), q.log);
    EXPECT_EQ(q.warnings(), 0u);
    ASSERT_EQ(content.categories.size(), 8u);
    // Categories keep the order of the file, so this is its second entry. Texts are indexed by
    // language in the same way: 1 is English, 3 German.
    const party::CategoryContent& naughty = content.categories[1];
    EXPECT_EQ(naughty.key, "CAT_COCHINADAS");
    EXPECT_EQ(naughty.categoria, party::TIPO_CATEGORIA::COCHINADAS);
    EXPECT_FALSE(naughty.unlocked);
    EXPECT_EQ(naughty.sprite, "cat_cochinadas");
    EXPECT_EQ(naughty.title[1], "Naughty");
    EXPECT_EQ(naughty.color, engine::Color::hex(0xC8406D));
    EXPECT_EQ(content.categories[7].categoria, party::TIPO_CATEGORIA::VACACIONES);
    EXPECT_EQ(content.answers.noNoMatch[1], "Really? You're the exception!");
    EXPECT_EQ(content.text("play", q.log)[3], "Spielen");
    EXPECT_EQ(content.text("gameTitle", q.log)[1], "Have you ever…?");
    EXPECT_TRUE(content.share[1].starts_with("Have you ever…? Come play with me"))
        << content.share[1];
    EXPECT_NE(content.share[6].find("{store}"), std::string::npos) << "the sharer fills it in";
}

// The file says what the game ships with, and the built-in defaults say the same, so a lost file
// changes nothing a player sees.
TEST(PartyContent, DefaultsAreTheShippedSceneValues) {
    QuietLog q;
    // A shipped value that is changed on purpose needs the same change in the built-in default, or
    // this comparison fails.
    PartySceneConfig file = PartySceneConfig::parse(shipped("party_scene.json"), q.log);
    PartySceneConfig defaults;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(file.ratingRanges[i].min, defaults.ratingRanges[i].min) << i;
        EXPECT_EQ(file.ratingRanges[i].max, defaults.ratingRanges[i].max) << i;
    }
    EXPECT_EQ(file.starThresholds, defaults.starThresholds);
    EXPECT_FLOAT_EQ(file.tiempoLoad, defaults.tiempoLoad);
    EXPECT_FLOAT_EQ(file.SegundosEfecto, defaults.SegundosEfecto);
    EXPECT_EQ(file.cellSize, defaults.cellSize);
    EXPECT_EQ(file.cellSpacing, defaults.cellSpacing);
    EXPECT_EQ(file.columns, defaults.columns);
    EXPECT_EQ(file.starEarned, defaults.starEarned);
    EXPECT_EQ(file.majorityBar, defaults.majorityBar);
    EXPECT_EQ(file.minorityBar, defaults.minorityBar);
    EXPECT_EQ(file.completedCountKey, defaults.completedCountKey);
    EXPECT_EQ(file.music.menu, defaults.music.menu);
    EXPECT_EQ(file.sounds.match, defaults.sounds.match);
}

// One faulty scene file with a fragment of the warning it must cause. The check is a plain
// function pointer, so the lambdas given for it cannot capture anything and compare with fixed
// numbers or the constant below.
struct BadScene {
    const char* json;
    const char* warning;
    // Checks that the value concerned kept its default.
    bool (*keptDefault)(const PartySceneConfig&);
};

class PartySceneConfigBad : public ::testing::TestWithParam<BadScene> {};

// Both halves matter: a default kept in silence would hide the mistake from whoever edits the
// file, and a warning alone would not show that the bad value was dropped.
TEST_P(PartySceneConfigBad, WarnsAndKeepsTheDefault) {
    QuietLog q;
    PartySceneConfig config = PartySceneConfig::parse(GetParam().json, q.log);
    EXPECT_TRUE(q.log.contains(GetParam().warning)) << GetParam().json;
    EXPECT_TRUE(GetParam().keptDefault(config)) << GetParam().json;
}

// Stands outside any function so that the lambdas without captures can name it.
const PartySceneConfig kDefaults;

// Each case breaks one rule. The range [60, 40] runs backwards, [-5, 20] and [80, 101] leave the
// percentages, and star thresholds must be three whole numbers in rising order, which rules out
// [80, 60, 40], [40, 60] and 40.5. The colour "#12345" is a digit short, a cell size needs two
// numbers, and an effect time of 0 is refused as well as a negative loading time.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartySceneConfigBad,
    ::testing::Values(
        BadScene{"{ratingRanges", "is not valid JSON",
                 [](const PartySceneConfig& c) { return c.columns == kDefaults.columns; }},
        BadScene{"[1, 2]", "does not hold an object",
                 [](const PartySceneConfig& c) { return c.tiempoLoad == kDefaults.tiempoLoad; }},
        BadScene{R"({"ratingRanges": {"DOS": [60, 40]}})", "ratingRanges.DOS",
                 [](const PartySceneConfig& c) { return c.ratingRanges[1].min == 25; }},
        BadScene{R"({"ratingRanges": {"UNO": [-5, 20]}})", "ratingRanges.UNO",
                 [](const PartySceneConfig& c) { return c.ratingRanges[0].min == 5; }},
        BadScene{R"({"ratingRanges": {"CUATRO": [80, 101]}})", "ratingRanges.CUATRO",
                 [](const PartySceneConfig& c) { return c.ratingRanges[3].max == 96; }},
        BadScene{R"({"ratingRanges": [5, 25]})", "ratingRanges is not an object",
                 [](const PartySceneConfig& c) { return c.ratingRanges[0].max == 25; }},
        BadScene{R"({"starThresholds": [80, 60, 40]})", "starThresholds",
                 [](const PartySceneConfig& c) { return c.starThresholds[0] == 40; }},
        BadScene{R"({"starThresholds": [40, 60]})", "starThresholds",
                 [](const PartySceneConfig& c) { return c.starThresholds[2] == 80; }},
        BadScene{R"({"starThresholds": [40.5, 60, 80]})", "starThresholds",
                 [](const PartySceneConfig& c) { return c.starThresholds[0] == 40; }},
        BadScene{R"({"tiempoLoad": "fast"})", "tiempoLoad is not a number",
                 [](const PartySceneConfig& c) { return c.tiempoLoad == kDefaults.tiempoLoad; }},
        BadScene{R"({"tiempoLoad": -1})", "tiempoLoad = -1 is outside",
                 [](const PartySceneConfig& c) { return c.tiempoLoad == kDefaults.tiempoLoad; }},
        BadScene{
            R"({"SegundosEfecto": 0})", "SegundosEfecto = 0 is outside",
            [](const PartySceneConfig& c) { return c.SegundosEfecto == kDefaults.SegundosEfecto; }},
        BadScene{R"({"grid": {"columns": 0}})", "grid.columns",
                 [](const PartySceneConfig& c) { return c.columns == kDefaults.columns; }},
        BadScene{R"({"grid": {"cellSize": [480]}})", "grid.cellSize",
                 [](const PartySceneConfig& c) { return c.cellSize == kDefaults.cellSize; }},
        BadScene{R"({"colors": {"starEarned": "gold"}})", "colors.starEarned",
                 [](const PartySceneConfig& c) { return c.starEarned == kDefaults.starEarned; }},
        BadScene{R"({"colors": {"majorityBar": "#12345"}})", "colors.majorityBar",
                 [](const PartySceneConfig& c) { return c.majorityBar == kDefaults.majorityBar; }},
        BadScene{
            R"({"sounds": {"match": "match"}})", "sounds.match",
            [](const PartySceneConfig& c) { return c.sounds.match == kDefaults.sounds.match; }},
        BadScene{
            R"({"sounds": {"noMatch": []}})", "sounds.noMatch",
            [](const PartySceneConfig& c) { return c.sounds.noMatch == kDefaults.sounds.noMatch; }},
        BadScene{R"({"completedCountKey": ""})", "completedCountKey is empty",
                 [](const PartySceneConfig& c) {
                     return c.completedCountKey == kDefaults.completedCountKey;
                 }},
        BadScene{R"({"texts": {"tagline": {"es": "Hola"}}})", "texts.tagline has no en text",
                 [](const PartySceneConfig& c) { return c.texts.at("tagline")[1].empty(); }}));

// A file that sets only some values is no mistake: there is no warning, and what it leaves out
// keeps its default, such as the first range's upper end of 25.
TEST(PartySceneConfig, ReadsWhatIsGivenAndKeepsTheRest) {
    QuietLog q;
    PartySceneConfig config = PartySceneConfig::parse(
        R"({"ratingRanges": {"TRES": [40, 60]}, "starThresholds": [0, 50, 100],
            "colors": {"starUnearned": "#FFFFFF80"}, "grid": {"columns": 1},
            "categories": {"CAT_X": {"music": "m"}}})",
        q.log);
    EXPECT_EQ(q.warnings(), 0u);
    EXPECT_EQ(config.ratingRanges[2].min, 40);
    EXPECT_EQ(config.ratingRanges[2].max, 60);
    EXPECT_EQ(config.ratingRanges[0].max, 25);
    EXPECT_EQ(config.starThresholds, (std::array<int, 3>{0, 50, 100}));
    // The last two of eight digits are the opacity: 0x80 is 128, and 128 / 255 is about 0.5.
    EXPECT_EQ(config.starUnearned, engine::Color::hex(0xFFFFFF, 128 / 255.0f));
    EXPECT_EQ(config.columns, 1);
    // Sounds fall back one by one: CAT_X has its own music but the default click, and a category
    // the file does not mention gets the defaults throughout.
    EXPECT_EQ(config.audioOf("CAT_X").music, "m");
    EXPECT_EQ(config.audioOf("CAT_X").click, "click");
    EXPECT_EQ(config.audioOf("CAT_UNKNOWN").music, "music_panel");
}

// Only a missing or repeated key, an unknown question file or an entry that is no object costs a
// category its place. CAT_D has a bad colour and a bad unlocked value, yet stays in the list with
// defaults for both.
TEST(PartyContent, LeavesOutCategoriesItCannotPlay) {
    QuietLog q;
    PartyContent content = PartyContent::parse(R"({"categories": [
        {"key": "CAT_A", "resource": "TXTs/01_TEM_GEN", "color": "#102030"},
        {"key": "CAT_B", "resource": "TXTs/99_NONE"},
        {"resource": "TXTs/02_COCHINADAS"},
        {"key": "CAT_A", "resource": "TXTs/03_MALA_PER"},
        "CAT_C",
        {"key": "CAT_D", "resource": "TXTs/08_VACAS", "color": "blue", "unlocked": "yes"}]})",
                                               "", q.log);
    ASSERT_EQ(content.categories.size(), 2u);
    // Of two entries with the same key the first one stays, here the one with its own colour.
    EXPECT_EQ(content.categories[0].key, "CAT_A");
    EXPECT_EQ(content.categories[0].color, engine::Color::hex(0x102030));
    EXPECT_EQ(content.categories[1].key, "CAT_D");
    // The text "yes" is not a JSON true, so the category stays locked and does not open by
    // accident.
    EXPECT_FALSE(content.categories[1].unlocked);
    // Warnings count positions in the file, not in the result: CAT_D is reported as categories[5]
    // although it ends up at index 1.
    EXPECT_TRUE(q.log.contains("categories[1] needs a key and one of the eight question files"));
    EXPECT_TRUE(q.log.contains("categories[2] needs a key"));
    EXPECT_TRUE(q.log.contains("categories[3] repeats the key CAT_A"));
    EXPECT_TRUE(q.log.contains("categories[4] is not an object"));
    EXPECT_TRUE(q.log.contains("categories[5].color is not a colour"));
    EXPECT_TRUE(q.log.contains("categories[5].unlocked is not true or false"));
    EXPECT_TRUE(q.log.contains("categories[0].title is not a text in seven languages"));
}

TEST(PartyContent, BrokenOrMissingFilesGiveAnEmptyGameAndDefaults) {
    // An empty folder lacks both files, so the loader has to report each of them and still return
    // something usable.
    testkit::TempFolder empty;
    QuietLog q;
    PartyContent content = PartyContent::load(engine::Resources(empty.path()), q.log);
    EXPECT_TRUE(content.categories.empty());
    EXPECT_TRUE(q.log.contains("content/party.json is missing"));
    EXPECT_TRUE(q.log.contains("content/party_scene.json is missing"));
    EXPECT_EQ(content.scene.columns, PartySceneConfig{}.columns);

    QuietLog broken;
    // Valid JSON with the wrong types: an object for the list, a list for the answers, a number
    // for the labels. The share text is absent altogether and gets the same warning as one of the
    // wrong kind.
    PartyContent wrong =
        PartyContent::parse(R"({"categories": {}, "answers": [], "labels": 3})", "", broken.log);
    EXPECT_TRUE(wrong.categories.empty());
    EXPECT_TRUE(broken.log.contains("party.json has no list of categories"));
    EXPECT_TRUE(broken.log.contains("answers.yesMatch is not a text in seven languages"));
    EXPECT_TRUE(broken.log.contains("party.json has no labels"));
    EXPECT_TRUE(broken.log.contains("share is not a text in seven languages"));
}

// Both files define "play" with different words, so the result shows which one is looked at first.
TEST(PartyContent, AnUnknownTextIsEmptyAndReportedOnce) {
    QuietLog q;
    PartyContent content = PartyContent::parse(
        R"({"labels": {"play": {"es": "Jugar", "en": "Play", "fr": "Jouer", "de": "Spielen",
            "zh": "开始", "it": "Gioca", "pt": "Jogar"}}})",
        R"({"texts": {"play": {"es": "x", "en": "x", "fr": "x", "de": "x", "zh": "x", "it": "x",
            "pt": "x"}}})",
        q.log);
    EXPECT_EQ(content.text("play", q.log)[1], "Play"); // party.json comes first
    EXPECT_TRUE(content.text("nothing", q.log)[1].empty());
    // Asked a second time on purpose: a screen may want the same text again and again, and the log
    // should hold the warning once.
    content.text("nothing", q.log);
    EXPECT_EQ(q.log.count("no text named \"nothing\""), 1u);
}

// A leading "CAT_" is dropped, the rest is put in small letters and "cat_" goes in front, so
// CAT_MALA_PERSONA and a key without the prefix both end up with a single one.
TEST(PartyContent, SpriteNamesFollowTheCategoryKey) {
    EXPECT_EQ(PartyContent::spriteFor("CAT_MALA_PERSONA"), "cat_mala_persona");
    EXPECT_EQ(PartyContent::spriteFor("Extra"), "cat_extra");
}

// Six digits give an opaque colour and eight add the opacity, so "#00000040" is black at 64 / 255,
// about a quarter.
TEST(ContentJson, Colours) {
    using party::contentjson::parseColour;
    EXPECT_EQ(parseColour("#FF8000"), engine::Color::hex(0xFF8000));
    EXPECT_EQ(parseColour("#00000040"), engine::Color::hex(0, 64 / 255.0f));
    // Covers a missing "#", lengths of five and seven digits, and characters that are no hex
    // digits. "#FF 000" has the right length, so counting characters is not enough: each one has
    // to be checked, or reading could stop at the space and return a wrong colour.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF80001", "#GG8000", "#FF 000"}) {
        EXPECT_FALSE(parseColour(bad)) << bad;
    }
}

} // namespace
