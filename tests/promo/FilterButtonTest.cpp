/*
 * Drives catalogue filter buttons through their locked and unlocked states, with stored
 * preferences deciding which one a button starts in. Pressing an unlocked button filters the
 * catalogue after a delay. Pressing a locked one hands its key and object to the unlock object,
 * points the ad manager at that unlock object, asks for a rewarded video and opens a popup. When
 * the video has been watched, the reward travels back the same way: the preference is stored, then
 * the look changes, then the filter applies.
 */
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "promo/EstadoBotonFiltro.hpp"
#include "services/ActivaDesbloqueo.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "tests/promo/CatalogueFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cataloguetest {
namespace {

using promo::EstadoBotonFiltro;
using ::testing::ElementsAre;
using Filter = EstadoBotonFiltro::CLASE_FILTRO;

// A catalogue of one free and one paid game, the ad manager, the unlock object that serves
// filters, and filter buttons made by the test.
class FilterButtonTest : public CatalogueFixture {
protected:
    FilterButtonTest() {
        GameObject& unlockObject = engine().createObject("DesbloqueoFiltros");
        unlockObject.addComponent<engine::audio::AudioSource>().playOnAwake = false;
        unlock = &unlockObject.addComponent<services::ActivaDesbloqueo>();
        unlock->tipoDeEstadoBoton = services::TIPO_ESTADO_BOTON::ESTADO_FILTRO;
        // The ad manager starts out serving another unlock object (the categories').
        GameObject& other = engine().createObject("DesbloqueoCategorias");
        other.addComponent<services::ActivaDesbloqueo>();
        // The manager deliberately points at the wrong unlock object, so the locked-button test
        // can prove that a press redirects the reward.
        ads = &manager([&](services::AdmobZorvik& m) { m.objetoActivaRecompensa = other; });
        started();
        popup = &engine::ui::createUiObject(engine(), "UnlockFilter", *templates);
        popup->addComponent<shell::Popup>();
        sourceList(false, {{"FreeGame", 4}});
        sourceList(true, {{"PaidGame", 5}});
        build();
        seconds(1.1);
    }

    EstadoBotonFiltro& filter(Filter kind, const std::string& key, bool free = false) {
        // The scope lasts until the function returns, so the button's fields are all assigned
        // while it is open. Callers run frames afterwards, before they read the button's look.
        engine::Engine::BuildScope scope(engine());
        GameObject& o = engine::ui::createUiObject(engine(), "Filter" + key, canvas);
        auto& f = o.addComponent<EstadoBotonFiltro>();
        f.tipoDeFiltro = kind;
        // The same string names the button's object and is the preference key that holds its
        // unlocked state.
        f.keyBotonFiltro = key;
        f.esteBotonNoRecompensa = free;
        f.objetoContentPanel = *content;
        f.objetoCatBloqueada = engine::ui::createUiObject(engine(), "Locked", o);
        f.objetoCatDesbloqueada = engine::ui::createUiObject(engine(), "Unlocked", o);
        f.objetoDesbloquea = unlock->gameObject();
        f.objetoAdmobZorvikVideo = ads->gameObject();
        o.addComponent<shell::PopupOpener>().popupPrefab = *popup;
        return f;
    }

    // Both halves are tested, so a button showing both looks, or neither, does not count as
    // unlocked.
    static bool looksUnlocked(const EstadoBotonFiltro& f) {
        return f.objetoCatDesbloqueada->activeSelf() && !f.objetoCatBloqueada->activeSelf();
    }

    services::ActivaDesbloqueo* unlock = nullptr;
    services::AdmobZorvik* ads = nullptr;
    GameObject* popup = nullptr;
};

TEST_F(FilterButtonTest, AFilterNeedingNoVideoIsUnlockedAtTheFirstRunUnlessAZeroIsStored) {
    struct Case {
        const char* name;
        bool noVideo;
        std::optional<int> stored;
        bool unlocked;
    } cases[] = {
        {"free, no entry", true, std::nullopt, true},
        {"free, entry 0", true, 0, false},
        {"free, entry 1", true, 1, true},
        {"video, no entry", false, std::nullopt, false},
        {"video, entry 1", false, 1, true},
    };
    for (const Case& c : cases) {
        // The cases share one preference store, so each gets its own key; otherwise an entry
        // written by one case would decide the next.
        const std::string key = std::string("FILTER ") + c.name;
        if (c.stored) {
            engine().prefs().setInt(key, *c.stored);
        }
        auto& f = filter(Filter::GRATIS, key, c.noVideo);
        frames();
        EXPECT_EQ(looksUnlocked(f), c.unlocked) << c.name;
        EXPECT_EQ(f.estadoBoton, EstadoBotonFiltro::kLookApplied) << c.name;
        // A button needing no video writes its own entry when none exists, whereas a video button
        // without an entry leaves the store untouched. A stored 0 is kept and wins over the free
        // setting.
        EXPECT_EQ(engine().prefs().has(key), c.noVideo || c.stored.has_value()) << c.name;
    }
}

TEST_F(FilterButtonTest, AnUnlockedFilterAppliesItselfAndRefreshesItsLookAFifthOfASecondLater) {
    engine().prefs().setInt("FILTER PAID", 1);
    auto& f = filter(Filter::PAGO, "FILTER PAID");
    frames();
    f.ArrancaBotonAccion();
    // Read before time moves on: the press only schedules the refresh of the look.
    EXPECT_TRUE(f.isInvoking("AparienciaDelBotonPulsado"));
    seconds(1.05);
    EXPECT_THAT(order(), ElementsAre("PaidGame"));
    // The opener's copies carry "(Clone)" in their name, so this search cannot match the template
    // popup itself.
    EXPECT_EQ(engine().find("UnlockFilter(Clone)"), nullptr);
}

TEST_F(FilterButtonTest, ALockedFilterOnlyStartsTheUnlockAndAppliesWhenTheRewardComesBack) {
    auto& f = filter(Filter::PAGO, "FILTER PAID");
    frames();
    ASSERT_FALSE(looksUnlocked(f));
    f.ArrancaBotonAccion();
    EXPECT_EQ(unlock->keyCategoria, "FILTER PAID");
    EXPECT_EQ(unlock->botonFiltroActualizar.get(), &f.gameObject());
    EXPECT_EQ(ads->objetoActivaRecompensa.get(), &unlock->gameObject())
        << "the reward comes back to the unlock object of this button";
    EXPECT_TRUE(lastRewarded().onScreen()) << "the rewarded video was asked for";
    EXPECT_NE(engine().find("UnlockFilter(Clone)"), nullptr) << "its popup opened";
    // Longer than the 1.05 seconds after which an unlocked filter has taken effect in the test
    // above, so the unchanged order shows that this press did not filter.
    seconds(1.2);
    EXPECT_THAT(order(), ElementsAre("PaidGame", "FreeGame")) << "not filtered";

    lastRewarded().watchToEnd();
    // Two frames are enough for the reward to be stored, but the look follows only within the next
    // 1.1 seconds and the filtering within another second. The checks between the waits fix that
    // order.
    frames(2);
    EXPECT_EQ(engine().prefs().getInt("FILTER PAID", 0), 1) << "stored at once";
    EXPECT_FALSE(looksUnlocked(f));
    seconds(1.1);
    EXPECT_TRUE(looksUnlocked(f));
    seconds(1.0);
    EXPECT_THAT(order(), ElementsAre("PaidGame")) << "the filter applied after the reward";
}

} // namespace
} // namespace cataloguetest
