/*
 * Covers the small components around the ad manager: the panel that offers a video, the button
 * that asks for an interstitial, the spawner that creates the manager and the test banner. Each is
 * placed in a test engine and driven by frames, and the result is read from object visibility, the
 * manager's count or the fake SDK.
 */
#include "services/PrecargaVideoRecomp.hpp"
#include "services/Script.hpp"
#include "services/abreAdmobZorvik.hpp"
#include "services/buscaAdmob.hpp"
#include "tests/services/AdsFixture.hpp"

#include <gtest/gtest.h>

namespace {

using adstest::AdsFixture;
using services::AdmobZorvik;

class AdsPanelsTest : public AdsFixture {};

// The waiting time and its finished flag go in; whether the offer or the failure object must show
// comes out.
struct OfferCase {
    float tiempoEspera;
    bool tiempoTerminado;
    bool offer;
    bool failure;
};

class AdsOfferPanelTest : public AdsFixture, public testing::WithParamInterface<OfferCase> {};

TEST_P(AdsOfferPanelTest, LoadsForTwoSecondsThenDecidesByTheWaitingTime) {
    const OfferCase c = GetParam();
    // Held by pointer so that it can be closed in mid-test: the panel wakes at `reset()`, after
    // its objects and times are set.
    auto scope = std::make_unique<engine::Engine::BuildScope>(engine());
    engine::GameObject& panel = engine().createObject("Oferta");
    auto& loading = engine().createObject("Precarga", &panel);
    auto& content = engine().createObject("Contenido", &panel);
    auto& failure = engine().createObject("Fallo", &panel);
    auto& offer = panel.addComponent<services::PrecargaVideoRecomp>();
    offer.objetoPrecarga = loading;
    offer.objetoContenido = content;
    offer.objetoFallo = failure;
    offer.tiempoEspera = c.tiempoEspera;
    offer.tiempoTerminado = c.tiempoTerminado;
    scope.reset();
    EXPECT_FALSE(loading.activeSelf());
    frames();
    EXPECT_TRUE(loading.activeSelf());
    // The frame above plus 1.9 seconds is still inside the two-second loading phase; the next 0.2
    // passes its end.
    seconds(1.9);
    EXPECT_TRUE(loading.activeSelf());
    seconds(0.2);
    EXPECT_EQ(content.activeSelf(), c.offer);
    EXPECT_EQ(failure.activeSelf(), c.failure);
    // When neither outcome applies, the loading object stays visible.
    EXPECT_EQ(loading.activeSelf(), !c.offer && !c.failure);
    EXPECT_EQ(offer.estadoPrecarga, 1);
    // Disabling the panel puts its state back to 0, so that it can load afresh when next enabled.
    panel.setActive(false);
    EXPECT_EQ(offer.estadoPrecarga, 0);
}

// A positive time gives the offer unless the time is marked as finished. Zero gives the failure,
// and a negative time gives neither.
INSTANTIATE_TEST_SUITE_P(Times, AdsOfferPanelTest,
                         testing::Values(OfferCase{5, false, true, false},
                                         OfferCase{5, true, false, true},
                                         OfferCase{0, false, false, true},
                                         OfferCase{-1, false, false, false}));

TEST_F(AdsPanelsTest, BuscaAdmobFindsTheManagerByNameAndAsksForAnInterstitial) {
    acceptPolicy();
    // With a frequency of 2, one request leaves a count of 1 to check; with 1 it would show an ad
    // and reset to 0.
    AdmobZorvik& ads = manager([](AdmobZorvik& m) { m.frecuenciaAnuncios = 2; });
    started();
    auto& button = engine().createObject("Boton").addComponent<services::buscaAdmob>();
    button.ShowInterstitialBoton();
    EXPECT_EQ(button.admobZorvik.get(), &ads.gameObject());
    EXPECT_EQ(ads.contadorAnuncios, 1);
}

TEST_F(AdsPanelsTest, BuscaAdmobWithoutAManagerDoesNothing) {
    auto& button = engine().createObject("Boton").addComponent<services::buscaAdmob>();
    button.ShowInterstitialBoton();
    EXPECT_FALSE(button.admobZorvik);
}

TEST_F(AdsPanelsTest, AbreAdmobZorvikRemovesLiveCopiesThenSpawnsTheManager) {
    engine::GameObject& otherTemplate = engine().createObject("Tienda");
    otherTemplate.setActive(false);
    // Live copies are found by the template's name with "(Clone)" added, so this object stands for
    // an open copy of "Tienda".
    engine::Ref<engine::GameObject> liveCopy(engine().createObject("Tienda(Clone)"));
    engine::GameObject& managerTemplate = engine().createObject(AdmobZorvik::kObjectName);
    // An inactive template does not wake, so it cannot become the manager instance itself.
    managerTemplate.setActive(false);
    managerTemplate.addComponent<AdmobZorvik>();
    {
        // `esInicio` and the templates must be set before the spawner wakes, since it acts on them
        // by itself.
        engine::Engine::BuildScope scope(engine());
        auto& spawner = engine().createObject("Spawner").addComponent<services::abreAdmobZorvik>();
        spawner.prefabPubliZorvik = managerTemplate;
        spawner.prefabsCerrar = {otherTemplate};
        spawner.esInicio = true;
    }
    frames(2);
    EXPECT_FALSE(liveCopy);
    EXPECT_TRUE(t.logHas("Cerrando Tienda(Clone)"));
    ASSERT_TRUE(AdmobZorvik::instance);
    EXPECT_EQ(AdmobZorvik::instance->gameObject().name(), "admob zorvik(Clone)");

    // A second spawn while the manager lives removes its own copy.
    engine().createObject("Spawner 2").addComponent<services::abreAdmobZorvik>().prefabPubliZorvik =
        managerTemplate;
    // This spawner is not marked `esInicio`, so the spawn is called by hand.
    engine().find("Spawner 2")->getComponent<services::abreAdmobZorvik>()->Chapando();
    frames();
    // The inactive template is not counted, which leaves the first manager.
    EXPECT_EQ(engine().findObjectsOfType<AdmobZorvik>().size(), 1u);
}

TEST_F(AdsPanelsTest, TheTestBannerIsAFullWidthTestBannerAtTheTop) {
    engine().createObject("Test").addComponent<services::Script>();
    frames();
    ASSERT_EQ(sdk->banners().size(), 1u);
    EXPECT_EQ(sdk->banners()[0]->unitId(), "house-banner-test");
    EXPECT_EQ(sdk->lastBannerSize(), platform::AdSize::AdaptiveFullWidth);
    EXPECT_EQ(sdk->lastBannerPosition(), platform::AdPosition::Top);
    // The first frame requested the banner; this one delivers its load, after which it shows.
    frames();
    EXPECT_TRUE(sdk->banners()[0]->showing());
}

} // namespace
