/*
 * Checks ads that promote games from a list, as interstitials, rewarded videos and banners, on the
 * engine's UI with simulated taps and time. An ad is created, loaded and shown, and its events
 * wait in the SDK until poll delivers them. The helper frames polls before it steps the engine, so
 * what happens during a step is reported at the following poll. The SDK asks the fixture for games
 * and translations through callbacks, so a test that edits games or words changes what later calls
 * see.
 */
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/HouseAdsSdk.hpp"
#include "platform/Reachability.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using platform::PromotedGame;

// A component of the game that counts the back key releases it sees.
class BackReader : public engine::ComponentOf<BackReader> {
public:
    void update() override {
        auto* input = engine().services().get<engine::input::Input>();
        if (input && input->backReleasedThisFrame()) {
            ++releases;
        }
    }
    int releases = 0;
};

class AdsHouseTest : public testkit::EngineTest {
protected:
    // The UI is installed first because the SDK, built at the end of the constructor, puts its ads
    // on it.
    AdsHouseTest() : ui(engine::ui::installUi(engine())) {
        auto network = std::make_shared<platform::Reachability>();
        // A fixed network state keeps the loads independent of the machine that runs the tests.
        network->setOverride(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The services share ownership of the object; this plain pointer just lets a test change
        // the network later.
        reachability = network.get();
        engine().services().set(network);
        platform::HouseAdsConfig config;
        // Returns a copy of the list as it is at the time of the call, so a game erased after a
        // load is gone when the SDK asks again.
        config.games = [this] { return games; };
        config.testUnitIds = {"test-unit"};
        config.openStore = [this](const std::string& url) { opened.push_back(url); };
        // A word without an entry comes back in English, so an empty map leaves the ads in
        // English.
        config.translate = [this](std::string_view english) {
            auto found = words.find(std::string(english));
            return found == words.end() ? std::string(english) : found->second;
        };
        sdk = std::make_unique<platform::HouseAdsSdk>(engine(), std::move(config));
    }

    engine::input::Input& input() { return *engine().services().get<engine::input::Input>(); }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Polling comes before the step, so an event raised by this step needs one more frame
            // to reach the handlers.
            sdk->poll();
            t.step();
        }
    }
    void seconds(double duration) {
        // The tiny margin absorbs rounding in the summed frame times, which could otherwise cost
        // one frame too many.
        const double until = engine().time().time + duration - 1e-9;
        while (engine().time().time < until) {
            frames();
        }
    }

    // Records every event of an ad, in order.
    template <class Ad>
    std::shared_ptr<Ad> watched(std::shared_ptr<Ad> ad) {
        // The handlers capture the fixture and not the ad. They keep working after a test drops
        // its pointer, and the ad does not keep itself alive through them.
        ad->onLoaded = [this] { events.push_back("loaded"); };
        ad->onFailedToLoad = [this](const platform::AdError& e) {
            events.push_back("failed: " + e.message);
        };
        ad->onOpening = [this] { events.push_back("opening"); };
        ad->onClosed = [this] { events.push_back("closed"); };
        // Ad types differ in the events they have. A handler is compiled in just where the type
        // has the member, so one helper serves them all.
        if constexpr (requires { ad->onUserEarnedReward; }) {
            ad->onUserEarnedReward = [this](const platform::AdReward&) {
                events.push_back("reward");
            };
        }
        if constexpr (requires { ad->onFailedToShow; }) {
            ad->onFailedToShow = [this](const platform::AdError& e) {
                events.push_back("failed to show: " + e.message);
            };
        }
        if constexpr (requires { ad->onPaidImpression; }) {
            ad->onPaidImpression = [this] { events.push_back("impression"); };
        }
        return ad;
    }

    std::shared_ptr<platform::InterstitialAd> loadedInterstitial(const std::string& unit = "unit") {
        auto ad = watched(sdk->createInterstitial(unit));
        ad->load({});
        // Loading answers through poll, so one frame is needed before the ad counts as loaded.
        frames();
        return ad;
    }
    std::shared_ptr<platform::RewardedAd> loadedRewarded() {
        auto ad = watched(sdk->createRewarded("unit"));
        ad->load({});
        frames();
        return ad;
    }

    void tap(engine::Vec2 at) {
        // Press and release go into separate frames, so that the UI sees them as two steps of one
        // tap.
        input().push(engine::input::PointerDown{at});
        frames();
        input().push(engine::input::PointerUp{at});
        frames();
    }
    void tapObject(const std::string& name) {
        GameObject* object = engine().find(name);
        // A failed assertion leaves this helper and not the test that called it, which goes on
        // with its next line.
        ASSERT_TRUE(object) << name;
        auto rect = ui.screenRect(*object);
        ASSERT_TRUE(rect) << name;
        tap(rect->centre());
    }
    void pressBack() {
        input().push(engine::input::BackDown{});
        frames();
        input().push(engine::input::BackUp{});
        frames();
    }
    std::string text(const std::string& name) {
        GameObject* object = engine().find(name);
        // The marker text makes a missing object show up as a failed comparison instead of a null
        // access.
        return object ? object->getComponent<engine::ui::Text>()->text : "<none>";
    }

    engine::ui::UiSystem& ui;
    platform::Reachability* reachability = nullptr;
    // The order matters, as the first ad takes the first game. One entry has just a remote icon
    // and the other just an emoji, which decides what can load offline.
    std::vector<PromotedGame> games = {
        {"Most Likely To", "https://store/most", "", "https://cdn/most.png"},
        {"Charades Fiesta", "https://store/charades", "🎭", ""},
    };
    std::vector<std::string> opened;
    std::vector<std::string> events;
    // The player's language as the ads see it: English words to show instead.
    std::map<std::string, std::string> words;
    // Declared last and so destroyed first, while the lists its callbacks use still exist.
    std::unique_ptr<platform::HouseAdsSdk> sdk;
};

TEST_F(AdsHouseTest, EventsWaitForThePoll) {
    auto ad = watched(sdk->createInterstitial("unit"));
    ad->load({});
    // Engine steps alone deliver nothing, and isLoaded stays false too until the poll.
    t.step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->isLoaded());
    sdk->poll();
    EXPECT_THAT(events, testing::ElementsAre("loaded"));
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdsHouseTest, AnInterstitialCanBeClosedOnlyAfterThreeSeconds) {
    auto ad = loadedInterstitial();
    ad->show();
    frames();
    ASSERT_TRUE(engine().find("HouseAdOverlay"));
    EXPECT_EQ(text("HouseAdTitle"), "Most Likely To");
    EXPECT_EQ(text("HouseAdCloseText"), "3");
    // About 1.8 of the 3 seconds are left after this, which the button shows as 2.
    seconds(1.2);
    EXPECT_EQ(text("HouseAdCloseText"), "2");
    // Neither the button nor the back key may close the ad while the count is running.
    tapObject("HouseAdClose");
    pressBack();
    EXPECT_TRUE(engine().find("HouseAdOverlay"));
    seconds(2);
    EXPECT_EQ(text("HouseAdCloseText"), "✕");
    tapObject("HouseAdClose");
    // The tap closes the ad during its last step; this further frame polls the closed event.
    frames();
    EXPECT_FALSE(engine().find("HouseAdOverlay"));
    EXPECT_THAT(events, testing::ElementsAre("loaded", "opening", "closed"));
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(AdsHouseTest, TheBackKeyClosesAClosableAdAndNeverReachesTheGame) {
    auto& reader = engine().createObject("Game").addComponent<BackReader>();
    auto ad = loadedInterstitial();
    ad->show();
    frames();
    // Too early to close the ad, yet the key press is still kept from the game.
    pressBack();
    EXPECT_EQ(reader.releases, 0);
    EXPECT_TRUE(engine().find("HouseAdOverlay"));
    seconds(3);
    pressBack();
    EXPECT_EQ(reader.releases, 0);
    EXPECT_FALSE(engine().find("HouseAdOverlay"));
    // With the ad gone the same key reaches the reader, which proves that the zeros above came
    // from the ad and not from a deaf reader.
    pressBack();
    EXPECT_EQ(reader.releases, 1);
}

TEST_F(AdsHouseTest, TapsOnTheGameUnderAFullScreenAdGoNowhere) {
    GameObject& canvas = engine::ui::createCanvas(engine(), "Canvas");
    GameObject& button = engine::ui::createUiObject(engine(), "GameButton", canvas);
    // The button fills the canvas, so both points tapped below would hit it if the ad let them
    // through.
    engine::ui::stretch(button);
    button.addComponent<engine::ui::Image>();
    int clicks = 0;
    button.addComponent<engine::ui::Button>().addListener([&] { ++clicks; });
    auto ad = loadedInterstitial();
    ad->show();
    frames();
    tap({540, 1500});
    tap({100, 300});
    EXPECT_EQ(clicks, 0);
    seconds(3);
    tapObject("HouseAdClose");
    frames();
    // The same point as before now counts as a click, so it was the ad that held the first tap
    // back.
    tap({540, 1500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdsHouseTest, ARewardedVideoWatchedToTheEndEarnsItsRewardBeforeTheClosedEvent) {
    auto ad = loadedRewarded();
    ad->show();
    frames();
    EXPECT_EQ(text("HouseAdCountdown"), "Reward in 5 s");
    seconds(5.1);
    EXPECT_EQ(text("HouseAdCountdown"), "Reward earned ✓");
    // The reward is earned on screen by now, but it is not reported until the ad closes.
    EXPECT_THAT(events, testing::ElementsAre("loaded", "opening"));
    tapObject("HouseAdClose");
    // The closing events are still queued, since the tap ended with a step and not a poll.
    // Clearing here leaves exactly what the next poll delivers.
    events.clear();
    sdk->poll();
    EXPECT_THAT(events, testing::ElementsAre("reward", "closed"));
}

TEST_F(AdsHouseTest, ARewardedVideoClosedEarlyOnlyCloses) {
    auto ad = loadedRewarded();
    ad->show();
    frames();
    // 4 of the 5 seconds: the ad can already be closed, but the reward is not yet earned.
    seconds(4);
    tapObject("HouseAdClose");
    events.clear();
    frames(2);
    EXPECT_THAT(events, testing::ElementsAre("closed"));
    EXPECT_FALSE(engine().find("HouseAdOverlay"));
}

TEST_F(AdsHouseTest, AShownAdReportsItsClosingEvenAfterItWasLetGo) {
    auto ad = loadedRewarded();
    ad->show();
    // Letting go of an ad on screen must not cut it short. The SDK carries it to its end, and the
    // reward and closed events still reach the handlers.
    ad->destroy();
    ad.reset();
    frames();
    seconds(5.1);
    tapObject("HouseAdClose");
    frames();
    EXPECT_THAT(events, testing::ElementsAre("loaded", "opening", "reward", "closed"));
}

TEST_F(AdsHouseTest, AnAdLetGoBeforeItsLoadAnswersRaisesNothing) {
    auto ad = watched(sdk->createInterstitial("unit"));
    ad->load({});
    // Let go while the answer to the load is pending, the ad must drop that answer instead of
    // raising it at the next poll.
    ad->destroy();
    frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->isLoaded());
}

// One row holds the list, the network state and the single event expected. The name becomes part
// of the test's name, so it is limited to letters, digits and underscores.
struct LoadCase {
    const char* name;
    std::vector<PromotedGame> games;
    bool online;
    const char* outcome;
};

class AdsHouseLoadTest : public AdsHouseTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(AdsHouseLoadTest, LoadsFailWhenNoGameCanBePromoted) {
    // Replacing the fixture's list is enough, because the SDK reads it through its callback.
    games = GetParam().games;
    reachability->setOverride(GetParam().online
                                  ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                  : platform::NetworkReachability::NotReachable);
    auto ad = watched(sdk->createRewarded("unit"));
    ad->load({});
    frames();
    EXPECT_THAT(events, testing::ElementsAre(GetParam().outcome));
    // The outcome text doubles as the expected state: the ad counts as loaded for "loaded" and for
    // no failure message.
    EXPECT_EQ(ad->isLoaded(), std::string(GetParam().outcome) == "loaded");
}

const PromotedGame kRemoteIcon{"Most Likely To", "https://store/most", "", "https://cdn/most.png"};
const PromotedGame kEmojiIcon{"Charades Fiesta", "https://store/charades", "🎭", ""};
// Without a store address there is nowhere to send the player, so this game is not promoted
// despite its emoji.
const PromotedGame kNoStore{"Nowhere", "", "🎭", ""};

// Offline, a remote icon cannot be fetched but an emoji needs no fetching. So a list with just the
// remote icon fails, while adding the emoji game makes the load succeed.
INSTANTIATE_TEST_SUITE_P(
    Lists, AdsHouseLoadTest,
    testing::Values(LoadCase{"emptyList", {}, true, "failed: No fill: no game to promote"},
                    LoadCase{
                        "noStoreAddress", {kNoStore}, true, "failed: No fill: no game to promote"},
                    LoadCase{"offlineWithRemoteIcons",
                             {kRemoteIcon},
                             false,
                             "failed: Network unreachable: the games to promote need their icons"},
                    LoadCase{"offlineWithAnEmojiIcon", {kRemoteIcon, kEmojiIcon}, false, "loaded"},
                    LoadCase{"onlineWithRemoteIcons", {kRemoteIcon}, true, "loaded"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsHouseTest, AnEmptyUnitFailsToLoad) {
    auto ad = watched(sdk->createInterstitial(""));
    ad->load({});
    frames();
    EXPECT_THAT(events, testing::ElementsAre("failed: No ad unit identifier"));
}

// The turn belongs to the SDK and not to an ad, as each round of the loop makes a new one. With
// two games the third ad wraps round to the first.
TEST_F(AdsHouseTest, SuccessiveAdsPromoteTheGamesInTurn) {
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        auto ad = loadedInterstitial();
        ad->show();
        frames();
        titles.push_back(text("HouseAdTitle"));
        // The close button takes no tap before this, and an ad left open would block the next one.
        seconds(3);
        tapObject("HouseAdClose");
        frames();
    }
    EXPECT_THAT(titles,
                testing::ElementsAre("Most Likely To", "Charades Fiesta", "Most Likely To"));
}

TEST_F(AdsHouseTest, TestUnitsAreMarkedAsTestAds) {
    // The first unit is in the fixture's testUnitIds and the second is not, which decides the
    // wording of the badge.
    for (const char* unit : {"test-unit", "unit"}) {
        SCOPED_TRACE(unit);
        auto ad = loadedInterstitial(unit);
        ad->show();
        frames();
        EXPECT_EQ(text("HouseAdBadgeText"), std::string(unit) == "unit" ? "Ad" : "Test ad");
        seconds(3);
        tapObject("HouseAdClose");
        frames();
    }
}

TEST_F(AdsHouseTest, OnlyOneFullScreenAdAtATime) {
    auto first = loadedInterstitial();
    auto second = loadedRewarded();
    first->show();
    second->show();
    // Removes the two loaded events. The results of both show calls are still waiting for the
    // poll, so they are not lost.
    events.clear();
    frames();
    EXPECT_THAT(events, testing::ElementsAre("opening", "failed to show: Another ad is on screen"));
    // The refused ad keeps its load and could be shown once the first has closed.
    EXPECT_TRUE(second->isLoaded());
}

TEST_F(AdsHouseTest, ShowingAnAdThatIsNotLoadedFails) {
    auto ad = watched(sdk->createInterstitial("unit"));
    // Showing without a load is answered by an event at the next poll, and no overlay is made.
    ad->show();
    frames();
    EXPECT_THAT(events, testing::ElementsAre("failed to show: The ad is not loaded"));
    EXPECT_FALSE(engine().find("HouseAdOverlay"));
}

TEST_F(AdsHouseTest, PlayNowOpensTheGamesStorePage) {
    auto ad = loadedInterstitial();
    ad->show();
    frames();
    tapObject("HouseAdPlay");
    EXPECT_THAT(opened, testing::ElementsAre("https://store/most"));
}

TEST_F(AdsHouseTest, ABannerIsAStripAtTheBottomThatShowsOnceLoaded) {
    auto banner = watched(
        sdk->createBanner("unit", platform::AdSize::Standard, platform::AdPosition::Bottom));
    banner->load({});
    // The load has not been answered yet, so the banner has no objects on screen.
    EXPECT_FALSE(engine().find("HouseBanner"));
    frames();
    GameObject* strip = engine().find("HouseBannerStrip");
    ASSERT_TRUE(strip);
    auto rect = ui.screenRect(*strip);
    ASSERT_TRUE(rect);
    // On a screen 1080 wide and 1920 high with y growing downwards, y + h = 1920 means that the
    // strip touches the bottom edge.
    EXPECT_FLOAT_EQ(rect->y + rect->h, 1920);
    EXPECT_FLOAT_EQ(rect->w, 1080);
    // The impression follows the loaded event one poll later, hence the second frame.
    frames();
    EXPECT_THAT(events, testing::ElementsAre("loaded", "impression"));

    // Hiding and showing act at once, with no frame between the call and the check.
    banner->hide();
    EXPECT_FALSE(engine().find("HouseBannerStrip"));
    banner->show();
    tapObject("HouseBannerStrip");
    frames();
    EXPECT_THAT(opened, testing::ElementsAre("https://store/most"));
    // A tap reports opening and closed although no full-screen ad appears, and showing the banner
    // again has added no second impression.
    EXPECT_THAT(events, testing::ElementsAre("loaded", "impression", "opening", "closed"));

    banner->destroy();
    frames();
    EXPECT_FALSE(engine().find("HouseBanner"));
}

TEST_F(AdsHouseTest, ABannerOnScreenFollowsALanguageChangeAtOnce) {
    words = {{"Play", "开玩"}, {"Ad", "广告"}};
    auto banner = watched(
        sdk->createBanner("unit", platform::AdSize::Standard, platform::AdPosition::Bottom));
    banner->load({});
    frames();
    auto textOf = [this](const char* name) {
        GameObject* o = engine().find(name);
        return o ? o->getComponent<engine::ui::Text>()->text : std::string("<none>");
    };
    EXPECT_EQ(textOf("HouseBannerPlayText"), "开玩");
    EXPECT_EQ(textOf("HouseAdBadgeText"), "广告");
    // The banner is not loaded again: a single frame is enough for its text to follow the new
    // words.
    words = {{"Play", "Jetzt spielen"}};
    frames();
    EXPECT_EQ(textOf("HouseBannerPlayText"), "Jetzt spielen");
    words.clear();
    frames();
    EXPECT_EQ(textOf("HouseBannerPlayText"), "Play");
    EXPECT_EQ(textOf("HouseAdBadgeText"), "Ad");
}

TEST_F(AdsHouseTest, ABannerHiddenBeforeItLoadsStaysHidden) {
    auto banner =
        sdk->createBanner("unit", platform::AdSize::AdaptiveFullWidth, platform::AdPosition::Top);
    // The wish to stay hidden is remembered through the load, which by itself would put the strip
    // on screen.
    banner->hide();
    banner->load({});
    frames();
    EXPECT_FALSE(engine().find("HouseBannerStrip"));
    // The ad had loaded while hidden, so show brings up the strip without a new load or a frame.
    banner->show();
    GameObject* strip = engine().find("HouseBannerStrip");
    ASSERT_TRUE(strip);
    EXPECT_FLOAT_EQ(ui.screenRect(*strip)->y, 0);
}

TEST_F(AdsHouseTest, TheOverlaySurvivesASceneLoad) {
    engine().registerScene("next", [](engine::Engine& e) { e.createObject("NextScene"); });
    auto ad = loadedInterstitial();
    ad->show();
    frames();
    engine().loadScene("next");
    // Gives the engine time to finish the scene change, which the presence of NextScene confirms.
    frames(2);
    EXPECT_TRUE(engine().find("NextScene"));
    EXPECT_TRUE(engine().find("HouseAdOverlay"));
}

} // namespace

namespace {

// A game can leave the list after an ad took it (family mode switched on, a new remote list):
// a banner on screen takes it off within a second and shows the next game, or none.
TEST_F(AdsHouseTest, ABannerWhoseGameLeftTheListTakesItOffWithinASecond) {
    auto banner = watched(
        sdk->createBanner("unit", platform::AdSize::Standard, platform::AdPosition::Bottom));
    banner->load({});
    frames(2);
    EXPECT_EQ(text("HouseBannerTitle"), "Most Likely To");
    games.erase(games.begin());
    // The banner looks at the list again once per kRecheckSeconds; the extra 0.1 s makes sure that
    // one such check has happened.
    seconds(platform::HouseAdsSdk::kRecheckSeconds + 0.1);
    EXPECT_EQ(text("HouseBannerTitle"), "Charades Fiesta");
    EXPECT_EQ(t.logCount("Most Likely To is no longer offered; the banner takes it off"), 1u);
    // With nothing left to promote the strip goes, and a banner that had loaded before now reports
    // a failed load.
    games.clear();
    seconds(platform::HouseAdsSdk::kRecheckSeconds + 0.1);
    EXPECT_FALSE(engine().find("HouseBannerStrip"));
    EXPECT_EQ(events.back(), "failed: No fill: no game to promote");
}

// A full-screen ad loaded before its game left the list shows the next game, or fails to show.
TEST_F(AdsHouseTest, AFullScreenAdWhoseGameLeftTheListShowsAnotherOrNone) {
    auto ad = loadedInterstitial();
    // The loaded ad had already taken this game, so show has to choose again from what is left.
    games.erase(games.begin());
    ad->show();
    frames();
    EXPECT_EQ(text("HouseAdTitle"), "Charades Fiesta");
    seconds(3);
    tapObject("HouseAdClose");
    frames();

    auto rewarded = loadedRewarded();
    // Emptied after the load, so the failure comes from show and not from the load.
    games.clear();
    events.clear();
    rewarded->show();
    frames();
    EXPECT_FALSE(sdk->onScreen());
    EXPECT_THAT(events, testing::ElementsAre("failed to show: No fill: no game to promote"));
    EXPECT_EQ(t.logCount("is no longer offered and nothing takes its place"), 1u);
}

} // namespace
