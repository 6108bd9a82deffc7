/*
 * Runs the start-up scene with an ad manager and a back-key controller in it, and counts the
 * interstitials shown as the menu appears. The fake SDK is registered as a service before the
 * scene is built, and its events are delivered before each frame. The policy key in the
 * preferences links the three components: it decides whether the menu brings an ad, and accepting
 * it through the back key reveals the gated objects.
 */
#include "IntroFixture.hpp"
#include "platform/FakeAdsSdk.hpp"
#include "services/AdmobZorvik.hpp"
#include "shell/botonAtrasAndroid.hpp"

#include <memory>

namespace introtest {
namespace {

// The start-up beside the real ad manager (offline, one interstitial in every request) and the
// real back-key controller, which find it by its object's name.
class IntroAdsTest : public IntroTest {
protected:
    std::shared_ptr<platform::FakeAdsSdk> sdk = std::make_shared<platform::FakeAdsSdk>();
    services::AdmobZorvik* ads = nullptr;
    shell::botonAtrasAndroid* backKey = nullptr;

    IntroAdsTest() { engine().services().set<platform::AdsSdk>(sdk); }

    // The lambda runs inside the fixture's build scope, so these fields are set before the
    // components wake. The ads and backKey pointers are null until this has been called.
    void buildWithAds(bool interstitialAtStart) {
        build([&](IntroGame& g) {
            g.publiAlPrincipio = interstitialAtStart;
            GameObject& manager = engine().createObject(services::AdmobZorvik::kObjectName);
            ads = &manager.addComponent<services::AdmobZorvik>();
            ads->frecuenciaAnuncios = 1;
            backKey =
                &engine().createObject("AtrasAndroid").addComponent<shell::botonAtrasAndroid>();
        });
    }

    // Frames with the SDK's events delivered first, as the app loop does.
    void run(double seconds) {
        // The end is measured on the engine's clock, so the run stops at the first frame that
        // reaches it.
        const double end = engine().time().time + seconds;
        while (engine().time().time < end) {
            sdk->poll();
            t.step();
        }
    }

    int interstitialsShown() const {
        int shows = 0;
        // Adds up the shows of each interstitial the SDK has made, since loading one does not mean
        // it was shown.
        for (const auto& ad : sdk->interstitials()) {
            shows += ad->history().shows;
        }
        return shows;
    }
};

TEST_F(IntroAdsTest, AFreshInstallShowsNoInterstitialWhenTheMenuAppears) {
    buildWithAds(true);
    run(5.05);
    game->CargandoElementosMenuPrincipal();
    run(kLoading + 0.05);
    ASSERT_EQ(screen(), "MenuPrincipal");
    // An interstitial was requested, so the zero below means it was held back, not that none
    // existed.
    ASSERT_FALSE(sdk->interstitials().empty());
    EXPECT_EQ(interstitialsShown(), 0);
}

TEST_F(IntroAdsTest, WithThePolicyAcceptedTheMenuBringsAnInterstitialWhenAsked) {
    for (bool asked : {false, true}) {
        // Each pass needs a new engine and a new SDK, or shows from the first pass would count in
        // the second.
        t.restart();
        sdk = std::make_shared<platform::FakeAdsSdk>();
        engine().services().set<platform::AdsSdk>(sdk);
        prefs().setInt(kPolicyKey, 1);
        buildWithAds(asked);
        // The menu is due 7.5 s after the start, so this stops at 7.4 s and the next run passes it
        // at 7.6 s.
        run(5 + kLoading - 0.1);
        EXPECT_EQ(interstitialsShown(), 0) << asked;
        run(0.2);
        EXPECT_EQ(screen(), "MenuPrincipal");
        EXPECT_EQ(interstitialsShown(), asked ? 1 : 0) << asked;
    }
}

TEST_F(IntroAdsTest, TheAdManagerAndTheBackKeyUseTheStartUpPolicyKey) {
    buildWithAds(false);
    EXPECT_EQ(ads->keyInicio, kPolicyKey);
    EXPECT_EQ(backKey->keyInicio, kPolicyKey);
}

TEST_F(IntroAdsTest, AcceptingThePolicyWithTheBackKeyRevealsTheGatedObjectsAtOnce) {
    buildWithAds(false);
    run(5.05);
    game->CargaMenuPrincipal();
    ASSERT_FALSE(gated->activeSelf());
    backKey->AceptaPoliticaInicio();
    EXPECT_EQ(prefs().getInt(kPolicyKey, -1), 1);
    EXPECT_TRUE(gated->activeSelf());
    EXPECT_TRUE(ads->publicidadActivada);
}

} // namespace
} // namespace introtest
