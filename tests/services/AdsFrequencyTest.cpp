/*
 * Checks when the ad manager shows an interstitial and which settings it runs with. Counted
 * requests raise `contadorAnuncios` until it reaches `frecuenciaAnuncios`, which resets it, while
 * rewards and direct requests change the count in their own ways. Most tests start from a manager
 * with the policy accepted and a remote frequency of 5; others vary the policy, the remote test
 * switch or the network before start-up. Ads load through the fake SDK, so a frame must pass
 * between a request and the ad being ready.
 */
#include "tests/services/AdsFixture.hpp"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using adstest::AdsFixture;
using services::AdmobZorvik;

class AdsFrequencyTest : public AdsFixture {
protected:
    // Policy accepted, online, N = 5 from the remote holder.
    AdmobZorvik& allowedManager() {
        // The policy must be stored before the manager is made, because it reads the key when it
        // wakes. `started()` then runs past the one-second delay after which the remote values
        // apply.
        acceptPolicy();
        services::RemoteConfigMain& remote = holder(5, 1);
        AdmobZorvik& ads = manager([&](AdmobZorvik& m) { m.remoteConfig = remote; });
        started();
        return ads;
    }

    // One counted request, then a frame for the next interstitial to load; whether one showed.
    bool countedRequest(AdmobZorvik& ads) {
        // Comparing totals before and after works because the fake SDK's list still holds
        // interstitials the manager has already released.
        const int before = interstitialsShown();
        ads.ShowInterstitialVirtual();
        frames();
        return interstitialsShown() > before;
    }
};

TEST_F(AdsFrequencyTest, EveryFifthCountedRequestShowsAnInterstitial) {
    AdmobZorvik& ads = allowedManager();
    ASSERT_EQ(ads.frecuenciaAnuncios, 5);
    std::vector<int> shownOn;
    for (int request = 1; request <= 15; ++request) {
        if (countedRequest(ads)) {
            shownOn.push_back(request);
        }
    }
    EXPECT_THAT(shownOn, testing::ElementsAre(5, 10, 15));
}

// With N = 5, four requests bring the count to 4, which is N - 1. The reward then takes it down to
// 2, so the next requests make 3, 4 and 5, and the third one shows.
TEST_F(AdsFrequencyTest, AWatchedVideoJustBeforeTheDueRequestPutsTheInterstitialThreeRequestsOn) {
    AdmobZorvik& ads = allowedManager();
    for (int request = 0; request < 4; ++request) {
        ASSERT_FALSE(countedRequest(ads));
    }
    ads.ShowRewardVideoVirtual();
    lastRewarded().watchToEnd();
    frames();
    EXPECT_EQ(ads.contadorAnuncios, 2);
    EXPECT_FALSE(countedRequest(ads));
    EXPECT_FALSE(countedRequest(ads));
    EXPECT_TRUE(countedRequest(ads));
}

// The count is 2 here, not N - 1 = 4, so the reward does not move it.
TEST_F(AdsFrequencyTest, ARewardAtAnyOtherCountLeavesTheCountAlone) {
    AdmobZorvik& ads = allowedManager();
    countedRequest(ads);
    countedRequest(ads);
    ads.ShowRewardVideoVirtual();
    lastRewarded().watchToEnd();
    frames();
    EXPECT_EQ(ads.contadorAnuncios, 2);
}

TEST_F(AdsFrequencyTest, DirectRequestShowsAtOnceAndResetsTheCountWhenLoaded) {
    AdmobZorvik& ads = allowedManager();
    countedRequest(ads);
    countedRequest(ads);
    const int before = interstitialsShown();
    ads.ShowInterstitialDirect();
    // No frame runs between the request and this check, so the ad must show within the call
    // itself.
    EXPECT_EQ(interstitialsShown(), before + 1);
    EXPECT_EQ(ads.contadorAnuncios, 0);
    EXPECT_TRUE(ads.activarContador);
}

TEST_F(AdsFrequencyTest, DirectRequestWithoutALoadedInterstitialKeepsTheCountAndTheNextIsCounted) {
    AdmobZorvik& ads = allowedManager();
    countedRequest(ads);
    countedRequest(ads);
    // The manager already holds a loaded interstitial, so a new request is made under the failure
    // setting to replace it with one that never loads. The frame delivers that failure.
    sdk->failLoadsWith("no fill");
    ads.RequestInterstitial();
    frames();
    ads.ShowInterstitialDirect();
    EXPECT_EQ(interstitialsShown(), 0);
    EXPECT_EQ(ads.contadorAnuncios, 2);
    // The failed direct request must not use up the next counted one: the count goes on from 2 to
    // 3.
    ads.ShowInterstitialVirtual();
    EXPECT_EQ(ads.contadorAnuncios, 3);
}

// The fifth request is due even though no ad is loaded, so the count returns to 0 and the next
// attempt comes a full round later.
TEST_F(AdsFrequencyTest, ADueRequestWithoutALoadedInterstitialStillResetsTheCount) {
    AdmobZorvik& ads = allowedManager();
    sdk->failLoadsWith("no fill");
    ads.RequestInterstitial();
    frames();
    for (int request = 0; request < 5; ++request) {
        ads.ShowInterstitialVirtual();
    }
    EXPECT_EQ(interstitialsShown(), 0);
    EXPECT_EQ(ads.contadorAnuncios, 0);
}

// The first request already brings the count to 1, which reaches either frequency. The frame
// inside `countedRequest` loads the ad for the second one.
TEST_F(AdsFrequencyTest, AFrequencyOfZeroOrOneShowsOnEveryCountedRequest) {
    AdmobZorvik& ads = allowedManager();
    for (int frequency : {0, 1}) {
        SCOPED_TRACE(frequency);
        ads.frecuenciaAnuncios = frequency;
        EXPECT_TRUE(countedRequest(ads));
        EXPECT_TRUE(countedRequest(ads));
    }
}

TEST_F(AdsFrequencyTest, FrequenciesAndCountsAtTheEndsOfTheRangeNeitherOverflowNorSkipAnAd) {
    AdmobZorvik& ads = allowedManager();
    const int lowest = std::numeric_limits<std::int32_t>::min();
    const int highest = std::numeric_limits<std::int32_t>::max();
    // The reward compares the count with the frequency less one, and a plain 32-bit subtraction
    // would overflow at the lowest value.
    ads.frecuenciaAnuncios = lowest;
    ads.ShowRewardVideoVirtual();
    lastRewarded().watchToEnd();
    frames();
    EXPECT_TRUE(countedRequest(ads));

    // A reward just before the due request at the bottom of the range saturates the count.
    ads.frecuenciaAnuncios = lowest + 1;
    ads.contadorAnuncios = lowest;
    ads.ShowRewardVideoVirtual();
    lastRewarded().watchToEnd();
    frames();
    EXPECT_EQ(ads.contadorAnuncios, lowest);

    // One request takes the count from `highest - 1` to `highest`, the largest value it can hold,
    // where it is due and goes back to 0.
    ads.frecuenciaAnuncios = highest;
    ads.contadorAnuncios = highest - 1;
    EXPECT_TRUE(countedRequest(ads));
    EXPECT_EQ(ads.contadorAnuncios, 0);
}

TEST_F(AdsFrequencyTest, VerPublicidadPicksTheKindOfAdAndThreeDoesNothing) {
    AdmobZorvik& ads = allowedManager();
    // Kind 3 comes first, while there are no banners and the count is 0, so any effect would be
    // seen.
    ads.VerPublicidad(3);
    EXPECT_TRUE(sdk->banners().empty());
    EXPECT_EQ(ads.contadorAnuncios, 0);
    EXPECT_EQ(interstitialsShown(), 0);

    ads.VerPublicidad(1);
    EXPECT_EQ(sdk->banners().size(), 1u);
    // Kind 2 goes through the counted path: the count becomes 1 of 5 and nothing shows yet.
    ads.VerPublicidad(2);
    EXPECT_EQ(ads.contadorAnuncios, 1);
}

TEST_F(AdsFrequencyTest, NothingIsShownOrCountedBeforeThePolicyIsAccepted) {
    // A frequency of 1 would make the very first counted request show an ad, so the missing policy
    // is what holds it back.
    AdmobZorvik& ads = manager([](AdmobZorvik& m) { m.frecuenciaAnuncios = 1; });
    started();
    ASSERT_FALSE(ads.publicidadActivada);
    ads.ShowInterstitialVirtual();
    ads.RequestBannerVirtual();
    EXPECT_EQ(interstitialsShown(), 0);
    EXPECT_EQ(ads.contadorAnuncios, 0);
    EXPECT_TRUE(sdk->banners().empty());

    // Rewarded videos are the player's own choice.
    ads.ShowRewardVideoVirtual();
    EXPECT_EQ(lastRewarded().history().shows, 1);
}

TEST_F(AdsFrequencyTest, AcceptingThePolicyOnTheManagerAllowsItFromThenOn) {
    AdmobZorvik& ads = manager([](AdmobZorvik& m) { m.frecuenciaAnuncios = 1; });
    started();
    // The stored key is read when the manager wakes, so an acceptance during the run has to set
    // these three flags on the live manager.
    ads.publicidadActivada = ads.puedeMostrarInterstitial = ads.activarContador = true;
    ads.ShowInterstitialVirtual();
    EXPECT_EQ(interstitialsShown(), 1);
}

// A remote switch value, the manager's own `test` setting, and whether test units are expected
// from the two together.
struct TestSwitchCase {
    std::int32_t remote;
    bool sceneTest;
    bool usesTestUnits;
};

class AdsTestSwitchTest : public AdsFixture, public testing::WithParamInterface<TestSwitchCase> {};

TEST_P(AdsTestSwitchTest, TheRemoteSwitchPicksTheUnitsAndOtherValuesKeepTheManagersOwn) {
    const TestSwitchCase c = GetParam();
    // The frequency of 7 is taken in all the cases, whatever the switch says.
    services::RemoteConfigMain& remote = holder(7, c.remote);
    AdmobZorvik& ads = manager([&](AdmobZorvik& m) {
        m.remoteConfig = remote;
        m.test = c.sceneTest;
    });
    started();
    EXPECT_EQ(ads.test, c.usesTestUnits);
    EXPECT_EQ(ads.frecuenciaAnuncios, 7);
    EXPECT_EQ(lastRewarded().unitId(),
              c.usesTestUnits ? "house-rewarded-test" : "house-rewarded-main");
    EXPECT_EQ(lastInterstitial().unitId(),
              c.usesTestUnits ? "house-interstitial-test" : "house-interstitial-main");
}

// 1 turns test units on over a scene value of false, and 0 turns them off over true. The values 2
// and -1 are neither, so the scene's own setting stands.
INSTANTIATE_TEST_SUITE_P(Switch, AdsTestSwitchTest,
                         testing::Values(TestSwitchCase{1, false, true},
                                         TestSwitchCase{0, true, false},
                                         TestSwitchCase{2, true, true},
                                         TestSwitchCase{2, false, false},
                                         TestSwitchCase{-1, true, true}));

// The remote holder asks for a frequency of 9 and the main units, but its values are taken only if
// the network is there at start-up. Coming online afterwards does not make the manager look again.
TEST_F(AdsFrequencyTest, OfflineAtStartUpKeepsTheScenesFrequencyAndTheTestUnitsForTheWholeRun) {
    setOnline(false);
    services::RemoteConfigMain& remote = holder(9, 0);
    AdmobZorvik& ads = manager([&](AdmobZorvik& m) {
        m.remoteConfig = remote;
        m.frecuenciaAnuncios = 4;
    });
    started();
    setOnline(true);
    seconds(2);
    EXPECT_FALSE(ads.conectadoAInternet);
    EXPECT_EQ(ads.frecuenciaAnuncios, 4);
    EXPECT_TRUE(ads.test);
    EXPECT_EQ(ads.rewardedAd_ID, "house-rewarded-test");
    ads.RequestRewardedVideo();
    EXPECT_EQ(lastRewarded().unitId(), "house-rewarded-test");
    // Both network messages contain this word. The connected flag was never set, so no loss is
    // reported either.
    EXPECT_FALSE(t.logHas("INTERNET"));
    // The SDK is initialised and loads are asked for all the same.
    EXPECT_TRUE(sdk->initialised());
    EXPECT_GE(sdk->interstitials().size(), 1u);
}

} // namespace
