#include "services/HouseAdsCatalogue.hpp"

#include "platform/HouseAdsContext.hpp"
#include "services/RemoteConfigMain.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HouseAdsCatalogueTest : public testkit::EngineTest {
protected:
    void SetUp() override { services::RemoteConfigMain::instance = nullptr; }
    void TearDown() override { services::RemoteConfigMain::instance = nullptr; }

    // The remote list the catalogue reads, as the holder receives it.
    void remoteList(const std::string& json) {
        if (!services::RemoteConfigMain::instance.get()) {
            services::RemoteConfigMain::instance =
                engine().createObject("Remote").addComponent<services::RemoteConfigMain>();
        }
        services::RemoteConfigMain::instance.get()->moreGames = json;
    }

    services::HouseAdsCatalogue catalogue() {
        return services::HouseAdsCatalogue(engine(), [this] { return family; });
    }

    static std::vector<std::string> names(const std::vector<platform::PromotedGame>& games) {
        std::vector<std::string> out;
        for (const auto& game : games) {
            out.push_back(game.name);
        }
        return out;
    }

    bool family = false;
};

constexpr const char* kList = R"json({"crossItems": [
    {"game": "A", "urlIcon": "https://x/a.png"},
    {"game": "B", "urlIcon": "\ud83e\udd8a"},
    {"game": "C", "urlIcon": "file:///etc/passwd"},
    {"game": "D", "urlIcon": "javascript:alert(1)"},
    {"game": "E", "urlIcon": "A very long text that would be drawn in the icon circle"}
]})json";

// A list's icon is a picture address or a short emoji; anything else gets a stock icon.
TEST_F(HouseAdsCatalogueTest, IconsThatAreNeitherAPictureAddressNorAShortEmojiAreRefused) {
    const auto games = services::HouseAdsCatalogue::fromJson(kList, engine());
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(games[0].iconUrl, "https://x/a.png");
    EXPECT_EQ(games[1].icon, "\U0001F98A");
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_TRUE(games[i].icon.empty()) << games[i].name;
        EXPECT_TRUE(games[i].iconUrl.empty()) << games[i].name;
    }
    EXPECT_EQ(t.logCount("3 icon(s) neither a web address nor a short emoji"), 1u);
}

constexpr const char* kMixed = R"json({"crossItems": [
    {"game": "Kids", "urlIcon": "🧸", "urlPlayStore": "https://store/kids", "age": 3},
    {"game": "Night", "urlIcon": "🍸", "urlPlayStore": "https://store/night", "age": 18},
    {"game": "Teens", "urlIcon": "🎸", "urlPlayStore": "https://store/teens", "age": 16},
    {"game": "Unrated", "urlIcon": "🎲", "urlPlayStore": "https://store/unrated"}
]})json";

// Family mode is read at every ask: the adult game goes and comes back with it, and 16 is no
// adult rating.
TEST_F(HouseAdsCatalogueTest, FamilyModeLeavesTheAdultGamesOutWhileOn) {
    remoteList(kMixed);
    auto games = catalogue();
    EXPECT_THAT(names(games()), ElementsAre("Kids", "Night", "Teens", "Unrated"));
    family = true;
    EXPECT_THAT(names(games()), ElementsAre("Kids", "Teens", "Unrated"));
    family = false;
    EXPECT_THAT(names(games()), ElementsAre("Kids", "Night", "Teens", "Unrated"));
    EXPECT_EQ(t.logCount("no house ad is shown"), 0u);
}

// Every kind of house ad takes its game from the same turn: under family mode, many turns in a
// row never land on the adult game.
TEST_F(HouseAdsCatalogueTest, UnderFamilyModeNoAdEverPromotesTheAdultGame) {
    remoteList(kMixed);
    family = true;
    platform::HouseAdsConfig config;
    config.games = catalogue();
    platform::HouseAdsContext context(engine(), std::move(config));
    std::vector<std::string> promoted;
    for (int i = 0; i < 6; ++i) {
        auto answer = context.nextGame("unit");
        ASSERT_TRUE(std::holds_alternative<platform::PromotedGame>(answer));
        promoted.push_back(std::get<platform::PromotedGame>(answer).name);
    }
    EXPECT_THAT(promoted, ElementsAre("Kids", "Teens", "Unrated", "Kids", "Teens", "Unrated"));
}

// A list of adult games only gives no fill under family mode, said once in the log, and the ads
// come back when family mode is off.
TEST_F(HouseAdsCatalogueTest, AnAllAdultListUnderFamilyModeShowsNoAdAndSaysWhy) {
    remoteList(R"json({"crossItems": [
        {"game": "Night", "urlIcon": "🍸", "urlPlayStore": "https://store/night", "age": 18},
        {"game": "Later", "urlIcon": "🌙", "urlPlayStore": "https://store/later", "age": 18}
    ]})json");
    family = true;
    platform::HouseAdsConfig config;
    config.games = catalogue();
    platform::HouseAdsContext context(engine(), std::move(config));
    for (int i = 0; i < 3; ++i) {
        auto answer = context.nextGame("unit");
        ASSERT_TRUE(std::holds_alternative<platform::AdError>(answer));
        EXPECT_EQ(std::get<platform::AdError>(answer).message, "No fill: no game to promote");
    }
    EXPECT_EQ(t.logCount("every game to promote is for adults; no house ad is shown"), 1u);
    family = false;
    auto answer = context.nextGame("unit");
    ASSERT_TRUE(std::holds_alternative<platform::PromotedGame>(answer));
    EXPECT_TRUE(std::get<platform::PromotedGame>(answer).adult);
}

// An empty list is no list of adult games: nothing to say about family mode.
TEST_F(HouseAdsCatalogueTest, AnEmptyListUnderFamilyModeIsNoAdultList) {
    remoteList(R"json({"crossItems": []})json");
    family = true;
    EXPECT_THAT(catalogue()(), IsEmpty());
    EXPECT_EQ(t.logCount("no house ad is shown"), 0u);
}

} // namespace
