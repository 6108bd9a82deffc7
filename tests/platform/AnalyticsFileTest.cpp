/*
 * Checks the analytics log, which appends events to a local file as one JSON object per line.
 * Tests log events, flush, and parse the file line by line, or count messages in a captured engine
 * log. The flush matters because the file is read while the AnalyticsFile is still open.
 */
#include "platform/AnalyticsFile.hpp"

#include "engine/Log.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using platform::AnalyticsFile;

std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(nlohmann::json::parse(line)); // throws, failing the test, when not JSON
    }
    return lines;
}

class AnalyticsFileTest : public testing::Test {
protected:
    AnalyticsFileTest() {
        // Messages are kept for counting and not printed.
        log.setEcho(false);
        log.setCapture(true);
    }
    // Nothing here creates the data folder, so AnalyticsFile has to make it before it can write.
    std::filesystem::path file() const { return folder.path() / "data" / AnalyticsFile::kFileName; }

    testkit::TempFolder folder;
    engine::Log log;
};

TEST_F(AnalyticsFileTest, EachEventIsALineOfJsonWithItsNameTimeAndParameters) {
    AnalyticsFile analytics(file(), log);
    // The player's name holds a quote and a line break. Unescaped, the break would split the event
    // over two lines and the parse would fail.
    analytics.logEvent("GameOver", {{"Vida_Jugador", std::int64_t{50}},
                                    {"Munición", std::int64_t{10}},
                                    {"NombreJugador", std::string("pe\"pe\n")},
                                    {"ratio", 0.25},
                                    {"won", false}});
    analytics.logEvent("Empty", {});
    analytics.flush();

    auto lines = readLines(file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "GameOver");
    EXPECT_EQ(lines[0]["parameters"]["Vida_Jugador"], 50);
    EXPECT_EQ(lines[0]["parameters"]["Munición"], 10);
    EXPECT_EQ(lines[0]["parameters"]["NombreJugador"], "pe\"pe\n");
    EXPECT_EQ(lines[0]["parameters"]["ratio"], 0.25);
    EXPECT_EQ(lines[0]["parameters"]["won"], false);
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
    EXPECT_EQ(lines[1]["event"], "Empty");
    // An event without parameters still has an object there, not null, so readers need no special
    // case.
    EXPECT_TRUE(lines[1]["parameters"].is_object());
}

TEST_F(AnalyticsFileTest, EventsOfEarlierRunsAreKept) {
    {
        // The first log ends with its scope and without a flush, so its destruction must bring the
        // event to the file. The second then has to append and not truncate.
        AnalyticsFile first(file(), log);
        first.logEvent("one", {});
    }
    AnalyticsFile second(file(), log);
    second.logEvent("two", {});
    second.flush();
    auto lines = readLines(file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "two");
}

TEST_F(AnalyticsFileTest, TextThatIsNotUtf8StillMakesValidJson) {
    AnalyticsFile analytics(file(), log);
    // The bytes ff and fe never occur in UTF-8, and c3 begins a character that does not follow.
    // Written as they are, they would make the line invalid JSON.
    analytics.logEvent("bad\xff", {{"name\xfe", std::string("a\xc3")}});
    analytics.flush();
    auto lines = readLines(file());
    ASSERT_EQ(lines.size(), 1u);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character: one bad byte became one
    // such character and the rest of the name is unchanged.
    EXPECT_EQ(lines[0]["event"], "bad\xEF\xBF\xBD");
}

TEST_F(AnalyticsFileTest, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    // A plain file where the folder should be makes the path impossible to create, whatever rights
    // the test runs with.
    std::ofstream(folder.path() / "blocker") << "a file where a folder should be";
    AnalyticsFile analytics(folder.path() / "blocker" / AnalyticsFile::kFileName, log);
    analytics.logEvent("one", {});
    analytics.flush();
    analytics.logEvent("two", {});
    // Writing fails a second time here, and the count of 1 shows that the report is not repeated.
    analytics.flush();
    EXPECT_EQ(log.count("analytics: cannot write"), 1u);
}

TEST_F(AnalyticsFileTest, NothingIsUploadedAndAnEndpointIsOnlyMentioned) {
    AnalyticsFile quiet(file(), log);
    // Starts from an empty log, so the message counted below can come only from the object given
    // an endpoint.
    EXPECT_TRUE(log.lines().empty());
    AnalyticsFile withEndpoint(file(), log, "https://collect.example/events");
    EXPECT_EQ(log.count("uploads nothing to https://collect.example/events"), 1u);
}

} // namespace
