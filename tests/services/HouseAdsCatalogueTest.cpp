#include "services/HouseAdsCatalogue.hpp"

#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

class HouseAdsCatalogueTest : public testkit::EngineTest {};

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

} // namespace
