/*
 * Checks how Settings::load reads settings.json and what it falls back to. A file that cannot be
 * used as a whole gives the built-in settings, while a single value that does not fit gives way to
 * its own default and the rest is still read. Most expectations compare with a default-made
 * Settings{} and not with literals, so they follow a change of the defaults. The captured log
 * shows that a fallback is also reported.
 */
#include "platform/Settings.hpp"

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Settings;

class SettingsTest : public ::testing::Test {
protected:
    testkit::TempFolder folder;
    // Declared before the loader, which is built with it.
    engine::Log log;
    engine::assets::AssetLoader assets{log};

    SettingsTest() {
        log.setEcho(false);
        // Without capture there would be no lines for warnings() and contains() to look through.
        log.setCapture(true);
    }
    Settings loadText(const std::string& text) {
        // Replaces the file of the call before, and the temporary stream is closed before load()
        // opens it.
        std::ofstream(folder.path() / "settings.json") << text;
        return Settings::load(folder.path() / "settings.json", assets, log);
    }
    std::size_t warnings() const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) {
            n += line.level == engine::LogLevel::Warning ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SettingsTest, TheShippedFileIsCompleteAndHasNoRemoteAddress) {
    Settings s = Settings::load(engine::Resources::defaultRoot() / "settings.json", assets, log);
    EXPECT_EQ(warnings(), 0u);
    EXPECT_EQ(s.storeUrl, Settings{}.storeUrl);
    EXPECT_EQ(s.remoteConfigUrl, "");
    EXPECT_EQ(s.analyticsEndpoint, "");
    // Pointers let one check serve both maps. A std::map is sorted by key, so the expected names
    // have to stand in alphabetical order.
    for (const auto* units : {&s.adUnits, &s.testAdUnits}) {
        EXPECT_THAT(*units,
                    ::testing::ElementsAre(::testing::Key("banner"), ::testing::Key("interstitial"),
                                           ::testing::Key("rewarded")));
    }
    // A test unit copied into the real set, or the other way round, fails here.
    EXPECT_NE(s.adUnits.at("banner"), s.testAdUnits.at("banner"));
}

TEST_F(SettingsTest, AMissingOrBrokenFileGivesTheBuiltInSettingsWithOneLine) {
    // An empty file, one that is cut off, and two that are valid JSON but not an object.
    for (const char* text : {"", "{\"storeUrl\": ", "[1, 2]", "null"}) {
        SCOPED_TRACE(text);
        // Lines of the round before would otherwise be counted in the check for exactly one.
        log.clearCaptured();
        Settings s = loadText(text);
        EXPECT_EQ(s.storeUrl, Settings{}.storeUrl);
        EXPECT_EQ(s.adUnits, Settings{}.adUnits);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    log.clearCaptured();
    Settings::load(folder.path() / "absent.json", assets, log);
    EXPECT_TRUE(log.contains("cannot read"));
    // Past the size of a text file it is not read at all, however well formed.
    log.clearCaptured();
    // The five MiB of blanks stand between the value and the closing brace, where JSON allows
    // them. So size alone is the reason for the refusal: 5242880 bytes and more against 4194304.
    Settings big = loadText("{\"storeUrl\": \"https://example.org/\"" +
                            std::string(5 * 1024 * 1024, ' ') + "}");
    EXPECT_EQ(big.storeUrl, Settings{}.storeUrl);
    EXPECT_TRUE(log.contains("more than the limit of 4194304"));
    EXPECT_TRUE(log.contains("the built-in settings are used"));
}

TEST_F(SettingsTest, ValuesThatDoNotFitKeepTheirDefaultAndSaySo) {
    const std::string complete = R"("adUnits": {}, "testAdUnits": {}, "analyticsEndpoint": "")";
    struct Case {
        std::string members;
        std::string warning;
    };
    // Numbers are refused for their range as well as their kind: -1, 1e300 and 0 are valid JSON
    // numbers, "5" is a text. Addresses are refused for how they start, and an unknown member is
    // reported without spoiling the others.
    const Case cases[] = {
        {R"("storeUrl": "", "remoteConfigUrl": "")", "\"storeUrl\" is not a non-empty text"},
        {R"("storeUrl": 7, "remoteConfigUrl": "")", "\"storeUrl\" is not a non-empty text"},
        {R"("remoteConfigUrl": "file:///etc/passwd")",
         "\"remoteConfigUrl\" is not an address starting with https://, http://"},
        {R"("storeUrl": "ftp://store.example/app")",
         "\"storeUrl\" is not an address starting with"},
        {R"("remoteConfigTimeoutSeconds": -1)", "\"remoteConfigTimeoutSeconds\" is not a number"},
        {R"("remoteConfigTimeoutSeconds": "5")", "\"remoteConfigTimeoutSeconds\" is not a number"},
        {R"("remoteConfigMinimumIntervalSeconds": 1e300)",
         "\"remoteConfigMinimumIntervalSeconds\""},
        {R"("remoteConfigMaxBytes": 0)", "\"remoteConfigMaxBytes\" is not a number"},
        {R"("surprise": 1)", "unknown member \"surprise\" is ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        log.clearCaptured();
        Settings s = loadText("{" + c.members + ", " + complete + "}");
        EXPECT_TRUE(log.contains(c.warning));
        // All five are compared in each case, so a bad value may not disturb its neighbours
        // either.
        EXPECT_EQ(s.storeUrl, Settings{}.storeUrl);
        EXPECT_EQ(s.remoteConfigUrl, "");
        EXPECT_EQ(s.remoteConfigTimeoutSeconds, Settings{}.remoteConfigTimeoutSeconds);
        EXPECT_EQ(s.remoteConfigMinimumIntervalSeconds,
                  Settings{}.remoteConfigMinimumIntervalSeconds);
        EXPECT_EQ(s.remoteConfigMaxBytes, Settings{}.remoteConfigMaxBytes);
    }
}

TEST_F(SettingsTest, EveryMemberIsRead) {
    Settings s = loadText(R"({
        "storeUrl": "market://details?id=com.partygame.haveyouever",
        "remoteConfigUrl": "https://cdn.example/config.json",
        "remoteConfigMinimumIntervalSeconds": 60,
        "remoteConfigTimeoutSeconds": 0.5,
        "remoteConfigMaxBytes": 4096,
        "adUnits": {"banner": "b", "rewarded": "r", "broken": 3},
        "testAdUnits": {"banner": "tb"},
        "analyticsEndpoint": "https://stats.example/events"
    })");
    EXPECT_EQ(s.storeUrl, "market://details?id=com.partygame.haveyouever");
    EXPECT_EQ(s.remoteConfigUrl, "https://cdn.example/config.json");
    EXPECT_EQ(s.remoteConfigMinimumIntervalSeconds, 60);
    EXPECT_EQ(s.remoteConfigTimeoutSeconds, 0.5);
    EXPECT_EQ(s.remoteConfigMaxBytes, 4096u);
    // A bad entry costs the map just that entry: "broken" is a number and is dropped, its two
    // neighbours stay.
    EXPECT_EQ(s.adUnits, (std::map<std::string, std::string>{{"banner", "b"}, {"rewarded", "r"}}));
    EXPECT_TRUE(log.contains("\"adUnits.broken\" is not a non-empty text and is left out"));
    // Units the file does not give are not filled in from "adUnits".
    EXPECT_EQ(s.testAdUnits, (std::map<std::string, std::string>{{"banner", "tb"}}));
    EXPECT_EQ(s.analyticsEndpoint, "https://stats.example/events");
}

} // namespace
