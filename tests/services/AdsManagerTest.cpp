/*
 * Checks the ad manager's life from waking to start-up, then its banners, interstitials and
 * rewarded videos. Waking settles the policy flags, the unit ids and which manager is the single
 * instance; about a second later the SDK is initialised and the first ads are requested. From then
 * on the fake SDK's events, delivered at the start of a frame, make the manager log, replace ads
 * and press back.
 */
#include "tests/services/AdsFixture.hpp"

#include <gtest/gtest.h>

namespace {

using adstest::AdsFixture;
using services::AdmobZorvik;

class AdsManagerTest : public AdsFixture {};

// The two waits add up to 1.1 seconds, on either side of the one-second mark. Start-up asks for an
// interstitial and a video, but no banner.
TEST_F(AdsManagerTest, StartsTheAdvertisingOneSecondAfterItIsFirstEnabled) {
    manager();
    seconds(0.9);
    EXPECT_EQ(sdk->initializeCalls(), 0);
    EXPECT_TRUE(sdk->interstitials().empty());
    seconds(0.2);
    EXPECT_EQ(sdk->initializeCalls(), 1);
    EXPECT_EQ(sdk->interstitials().size(), 1u);
    EXPECT_EQ(sdk->rewardedAds().size(), 1u);
    EXPECT_TRUE(sdk->banners().empty());
    EXPECT_EQ(t.logCount("CONECTADO A INTERNET OK"), 1u);
    EXPECT_TRUE(AdmobZorvik::instance->conectadoAInternet);
}

TEST_F(AdsManagerTest, TakesThePolicyAcceptanceFromTheStoredKeyWhenCreated) {
    struct Case {
        int stored;
        bool allowed;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.stored);
        engine().prefs().setInt("MY POLICY", c.stored);
        AdmobZorvik& ads = manager([](AdmobZorvik& m) {
            m.keyInicio = "MY POLICY";
            // Both flags start as true, so the stored 0 must actively clear them.
            m.publicidadActivada = m.puedeMostrarInterstitial = true;
        });
        EXPECT_EQ(ads.publicidadActivada, c.allowed);
        EXPECT_EQ(ads.puedeMostrarInterstitial, c.allowed);
        // The manager must be gone before the next round, otherwise the new one would find it
        // alive and remove itself.
        engine().destroy(ads.gameObject());
        frames();
    }
}

TEST_F(AdsManagerTest, AnEmptyPolicyKeyBecomesTheDefaultKey) {
    acceptPolicy();
    AdmobZorvik& ads = manager();
    EXPECT_EQ(ads.keyInicio, "POLITIC NEW");
    EXPECT_TRUE(ads.publicidadActivada);
    EXPECT_TRUE(ads.activarContador);
}

// Only the banner unit is set, and the other two are missing. The ids are replaced as a set, so
// "mine" gives way to the settings' banner as well.
TEST_F(AdsManagerTest, MissingUnitsComeFromTheSettingsAllThreeAtOnce) {
    AdmobZorvik& ads = manager([](AdmobZorvik& m) {
        m.test = false;
        m.banner_id = "mine";
    });
    EXPECT_EQ(ads.banner_id, "house-banner-main");
    EXPECT_EQ(ads.interstitial_Ad_ID, "house-interstitial-main");
    EXPECT_EQ(ads.rewardedAd_ID, "house-rewarded-main");
    EXPECT_EQ(ads.banner_id_Test, "house-banner-test");
    started();
    EXPECT_EQ(lastRewarded().unitId(), "house-rewarded-main");
}

// With all three ids present, none is filled in from the settings.
TEST_F(AdsManagerTest, UnitsSetInTheSceneAreKept) {
    AdmobZorvik& ads = manager([](AdmobZorvik& m) {
        m.test = false;
        m.banner_id = "b";
        m.interstitial_Ad_ID = "i";
        m.rewardedAd_ID = "r";
    });
    started();
    EXPECT_EQ(ads.banner_id, "b");
    EXPECT_EQ(lastInterstitial().unitId(), "i");
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItselfAndTheFirstStays) {
    AdmobZorvik& first = manager();
    AdmobZorvik& second = manager();
    // A weak reference is needed here, because the plain reference is no longer usable once the
    // second manager has removed itself.
    engine::Ref<AdmobZorvik> secondRef(second);
    frames();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdmobZorvik::instance.get(), &first);
}

TEST_F(AdsManagerTest, DisplayBannerMakesOneViewAndShowsItAgainLater) {
    acceptPolicy();
    AdmobZorvik& ads = manager();
    started();
    ads.Display_Banner();
    ASSERT_EQ(sdk->banners().size(), 1u);
    EXPECT_EQ(sdk->lastBannerPosition(), platform::AdPosition::Bottom);
    EXPECT_EQ(sdk->lastBannerSize(), platform::AdSize::Standard);
    frames();
    EXPECT_TRUE(t.logHas("HandleAdLoaded event received"));
    auto& banner = *sdk->banners().front();
    EXPECT_TRUE(banner.showing());

    // Removing only hides the view. The next request shows the same one without loading again,
    // which is why the load count stays at 1.
    ads.RemoveBanner();
    EXPECT_FALSE(banner.showing());
    ads.RequestBannerVirtual();
    EXPECT_EQ(sdk->banners().size(), 1u);
    EXPECT_TRUE(banner.showing());
    EXPECT_EQ(banner.history().loads, 1);

    // Destroying drops the view, so the next display has to create a second one. The fake SDK's
    // list still holds the first, which keeps `banner` readable.
    ads.DestroyBannerVirtual();
    EXPECT_TRUE(banner.history().destroyed);
    EXPECT_EQ(ads.bannerView, nullptr);
    ads.Display_Banner();
    EXPECT_EQ(sdk->banners().size(), 2u);
}

TEST_F(AdsManagerTest, BannerEventsAreLogged) {
    // The policy is not accepted here: `Display_Banner` makes its banner without it, unlike
    // `RequestBannerVirtual`.
    AdmobZorvik& ads = manager();
    started();
    ads.Display_Banner();
    frames();
    sdk->banners().back()->tap();
    frames();
    EXPECT_TRUE(t.logHas("HandleAdOpened event received"));
    EXPECT_TRUE(t.logHas("HandleAdClosed event received"));

    // The old view has to go first, since displaying an existing one would not start the load that
    // is meant to fail.
    ads.DestroyBannerVirtual();
    sdk->failLoadsWith("No fill");
    ads.Display_Banner();
    frames();
    EXPECT_TRUE(t.logHas("HandleFailedToReceiveAd event received with message: No fill"));
}

TEST_F(AdsManagerTest, WithoutAnSdkTheManagerDoesNothingButSaysSoOnce) {
    // The fixture keeps its own pointer to the fake SDK, so `frames()` can go on polling it after
    // the service is removed.
    engine().services().remove<platform::AdsSdk>();
    acceptPolicy();
    AdmobZorvik& ads = manager();
    started();
    ads.ShowInterstitialVirtual();
    ads.Display_Banner();
    ads.ShowRewardVideoVirtual();
    EXPECT_EQ(ads.bannerView, nullptr);
    EXPECT_EQ(t.logCount("no advertising SDK"), 1u);
}

// The reward and the closing of one video make one virtual back press, however far apart they
// come; a video closed early makes one too.
struct BackPressCase {
    const char* name;
    // Whether the reward is earned before any closing.
    bool reward;
    double closedAfter; // seconds after the reward; < 0: not closed
    int presses;
};

class AdsBackPressTest : public AdsFixture, public testing::WithParamInterface<BackPressCase> {};

TEST_P(AdsBackPressTest, OneVideoMakesOneVirtualBackPress) {
    const BackPressCase c = GetParam();
    AdmobZorvik& ads = manager();
    started();
    ads.ShowRewardVideoVirtual();
    // Taken before the reward, because the manager then requests a replacement and
    // `lastRewarded()` would return that one.
    platform::FakeAdsSdk::Rewarded& video = lastRewarded();
    frames();
    if (c.reward) {
        video.earnReward();
        frames();
    }
    if (c.closedAfter >= 0) {
        // A wait of 0 runs no frames, so in that case the closing follows straight after the frame
        // that delivered the reward.
        seconds(c.closedAfter);
        video.close();
        frames();
    }
    // Leaves time for a late or doubled press to show up before the count is checked.
    seconds(1);
    EXPECT_EQ(backKey->presses, c.presses);
    EXPECT_EQ(t.logCount("ha recompensado"), c.reward ? 1u : 0u);
    EXPECT_EQ(t.logCount("se ha cerrado"), c.closedAfter >= 0 ? 1u : 0u);
    // Only a video closed before its reward counts as closed early.
    EXPECT_EQ(ads.videosCerradosSinRecompensa, !c.reward && c.closedAfter >= 0 ? 1 : 0);
}

// In "endCardLeftOpen" the video is never closed, so its one press has to come from the reward. In
// "closedEarly" it has to come from the closing.
INSTANTIATE_TEST_SUITE_P(Videos, AdsBackPressTest,
                         testing::Values(BackPressCase{"together", true, 0, 1},
                                         BackPressCase{"closedLater", true, 3, 1},
                                         BackPressCase{"closedEarly", false, 0, 1},
                                         BackPressCase{"endCardLeftOpen", true, -1, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsManagerTest, EachVideosOwnClosingStillPressesBackAfterAnEarlierReward) {
    AdmobZorvik& ads = manager();
    started();
    ads.ShowRewardVideoVirtual();
    lastRewarded().watchToEnd();
    // The first frame delivers the reward and the closing, which request a new video; the second
    // frame loads it, so it can be shown.
    frames(2);
    ads.ShowRewardVideoVirtual();
    ASSERT_TRUE(lastRewarded().onScreen());
    // This video earns no reward, so its closing makes the second press. The reward of the first
    // video must not suppress it.
    lastRewarded().close();
    frames();
    EXPECT_EQ(backKey->presses, 2);
}

TEST_F(AdsManagerTest, ARewardSetsThePendingUnlockForTheNextFrame) {
    AdmobZorvik& ads = manager();
    started();
    ads.ShowRewardVideoVirtual();
    lastRewarded().watchToEnd();
    // Polling apart from the engine step exposes the moment between them: the event sets
    // `videoCerrado`, and the manager's next update clears it.
    sdk->poll();
    EXPECT_TRUE(ads.videoCerrado);
    t.step();
    EXPECT_FALSE(ads.videoCerrado);
}

TEST_F(AdsManagerTest, RequestingANewVideoReleasesTheOneItReplaces) {
    AdmobZorvik& ads = manager();
    started();
    ads.ShowRewardVideoVirtual();
    auto watched = sdk->rewardedAds().back();
    watched->watchToEnd();
    frames();
    // The reward and the closing each asked for a video; only the later one is kept.
    ASSERT_EQ(sdk->rewardedAds().size(), 3u);
    EXPECT_TRUE(watched->history().destroyed);
    EXPECT_TRUE(sdk->rewardedAds()[1]->history().destroyed);
    EXPECT_FALSE(sdk->rewardedAds()[2]->history().destroyed);
    EXPECT_EQ(ads.rewardedAd, sdk->rewardedAds()[2]);
    // The load of the released video was still pending. After this frame it must not count as
    // loaded, while the kept one does.
    frames();
    EXPECT_FALSE(sdk->rewardedAds()[1]->isLoaded());
    EXPECT_TRUE(ads.rewardedAd->isLoaded());
}

TEST_F(AdsManagerTest, AShownInterstitialIsReleasedButStaysUntilClosed) {
    acceptPolicy();
    AdmobZorvik& ads = manager([](AdmobZorvik& m) { m.frecuenciaAnuncios = 1; });
    setOnline(false);
    started();
    auto shown = sdk->interstitials().back();
    // Showing releases the ad and requests the next one within the same call, so `interstitial_Ad`
    // already points at the replacement.
    ads.ShowInterstitialVirtual();
    EXPECT_TRUE(shown->history().destroyed);
    EXPECT_TRUE(shown->onScreen());
    EXPECT_EQ(ads.interstitial_Ad, sdk->interstitials().back());
    frames();
    // One message for the interstitial loaded at start-up and one for its replacement; rewarded
    // videos do not log this text.
    EXPECT_EQ(t.logCount("HandleAdLoaded event received"), 2u);
}

TEST_F(AdsManagerTest, AVideoThatFailsToShowIsReplaced) {
    AdmobZorvik& ads = manager();
    started();
    ads.ShowRewardVideoVirtual();
    lastRewarded().failToShow("gone");
    frames();
    EXPECT_TRUE(t.logHas("ha fallado"));
    EXPECT_EQ(sdk->rewardedAds().size(), 2u);
    // A failed show is neither a reward nor a closing, so back is not pressed.
    EXPECT_EQ(backKey->presses, 0);
}

TEST_F(AdsManagerTest, TheOfflineScreenIsHiddenWhenFirstEnabled) {
    engine::GameObject& offline = engine().createObject("Offline");
    manager([&](AdmobZorvik& m) { m.pantallaSinConexion = offline; });
    frames();
    EXPECT_FALSE(offline.activeSelf());
}

TEST_F(AdsManagerTest, LosingTheNetworkBeforeStartUpIsNotLoggedWhenNeverConnected) {
    setOnline(false);
    AdmobZorvik& ads = manager();
    // The loss message is logged when the flag goes from true to false. Setting it by hand makes
    // the offline check at start-up see such a change, log it once and clear the flag.
    ads.conectadoAInternet = true;
    started();
    EXPECT_EQ(t.logCount("NO ESTAS CONECTADO A INTERNET"), 1u);
    EXPECT_FALSE(ads.conectadoAInternet);
}

} // namespace
