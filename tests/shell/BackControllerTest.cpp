/*
 * Drives the back-key controller through its states and checks what each press closes, opens or
 * quits. A popup opened by the fixture registers itself and sets one of the controller's level
 * flags; the next press acts on that flag, and at the top level it asks for confirmation first and
 * quits on the press after. Tests press the key through the input queue, which takes two frames,
 * or call ActivaBotonVirtualAtras directly. A closed popup lingers for half a second, so
 * t.advance(0.6) stands wherever its object must be gone.
 */
#include "BackFixture.hpp"
#include "engine/Prefs.hpp"

#include <gtest/gtest.h>

namespace backtest {
namespace {

using BackControllerTest = BackFixture;

// The fixture fills in neither field, so the controller has to have fetched both by the end of its
// first frame.
TEST_F(BackControllerTest, TakesThePolicyKeyOfTheStartUpControllerAndFindsTheAdManager) {
    EXPECT_EQ(back->keyInicio, "POLITICA_PRUEBA");
    EXPECT_EQ(back->admobZorvik.get(), &manager->gameObject());
}

TEST_F(BackControllerTest, WithoutAStartUpControllerThePolicyKeyIsTheAdManagersDefault) {
    engine().destroy(intro->gameObject());
    t.step();
    // The fixture's controller took its key while the start-up controller still existed, so only
    // one created after the destruction shows the fallback.
    auto& other = engine().createObject("Otro").addComponent<botonAtrasAndroid>();
    EXPECT_EQ(other.keyInicio, "POLITIC NEW");
}

TEST_F(BackControllerTest, OnTheFirstStartBackQuitsFromThePolicyPopup) {
    Ref<GameObject> policy = open("Politica", kPolicy);
    ASSERT_TRUE(back->cerrarPopupActivoPrimario);
    ASSERT_TRUE(back->esBotonPoliticaInicio);

    // The policy popup is registered as a primary as well, and the policy flag has to win: a plain
    // primary would be closed by this press.
    pressBack();

    EXPECT_TRUE(quit());
    EXPECT_TRUE(t.logHas("saliendo de la Aplicacion"));
    EXPECT_TRUE(isOpen(policy)) << "the policy is not closed on the way out";
    EXPECT_EQ(confirmations(), 0);
}

TEST_F(BackControllerTest, AcceptingThePolicyAllowsAdsAndClosesItOneFrameLater) {
    Ref<GameObject> policy = open("Politica", kPolicy);
    ASSERT_FALSE(manager->publicidadActivada);

    back->AceptaPoliticaInicio();

    // No frame has passed since the call, so these checks separate what acceptance does at once
    // (the stored key, the ad flags, the reveal) from the closing and the banner, which wait for
    // the next step.
    EXPECT_EQ(engine().prefs().getInt("POLITICA_PRUEBA", 0), 1);
    EXPECT_TRUE(manager->publicidadActivada);
    EXPECT_TRUE(manager->puedeMostrarInterstitial);
    EXPECT_TRUE(manager->activarContador);
    EXPECT_EQ(intro->reveals, 1);
    EXPECT_TRUE(isOpen(policy));
    EXPECT_TRUE(ads->banners().empty());

    t.step();
    EXPECT_FALSE(isOpen(policy));
    EXPECT_EQ(ads->banners().size(), 1u) << "the banner comes back with the policy accepted";
    EXPECT_TRUE(back->esBotonSalir);
    EXPECT_FALSE(back->botonVirtualActivado);
    EXPECT_FALSE(quit());

    t.advance(0.6);
    EXPECT_FALSE(policy);
    pressBack();
    EXPECT_EQ(confirmations(), 1) << "at the top level back asks before leaving";
}

TEST_F(BackControllerTest, ClosingAPrimaryPopupBeforeThePolicyIsAcceptedRequestsNoBanner) {
    Ref<GameObject> settings = open("Ajustes", kPrimary);
    // Closing returns to the top level just as after acceptance, but the policy key is not stored
    // here, so the banner has to stay away.
    pressBack();
    EXPECT_FALSE(isOpen(settings));
    EXPECT_TRUE(back->esBotonSalir);
    EXPECT_TRUE(ads->banners().empty());
}

TEST_F(BackControllerTest, InTheMainMenuBackAsksAndASecondBackQuits) {
    // No popup has been opened, so the flag is set by hand to put the controller at the top level.
    back->esBotonSalir = true;

    pressBack();
    EXPECT_EQ(confirmations(), 1);
    EXPECT_TRUE(back->botonAtrasActivado);
    EXPECT_FALSE(quit());

    // botonAtrasActivado is still set from the first press, and that turns this one into quitting.
    pressBack();
    EXPECT_TRUE(quit());
    EXPECT_TRUE(t.logHas("es salir"));
    EXPECT_EQ(confirmations(), 1) << "no second confirmation";
}

TEST_F(BackControllerTest, CancellingTheConfirmationClearsBothFlagsAndBackAsksAgain) {
    back->esBotonSalir = true;
    pressBack();
    ASSERT_EQ(confirmations(), 1);
    // Raised by hand, so the check below proves that the flag is cleared and not merely that it
    // was never set.
    back->botonVirtualActivado = true;

    // The cancel control: the controller's flags, and the confirmation closes itself.
    back->ActivaNuevoBotonSalir();
    engine().find("PanelSalir(Clone)")->getComponent<shell::Popup>()->Close();
    EXPECT_FALSE(back->botonAtrasActivado);
    EXPECT_FALSE(back->botonVirtualActivado);
    // Lets the closed confirmation go, so the 1 counted at the end is a new one.
    t.advance(0.6);
    EXPECT_EQ(confirmations(), 0);

    pressBack();
    EXPECT_FALSE(quit());
    EXPECT_EQ(confirmations(), 1);
}

TEST_F(BackControllerTest, EveryBackPressSoundsOnceAndWithoutASoundObjectNothingSounds) {
    back->esBotonSalir = true;
    pressBack();
    // Counting also clears the recording, so the next call reports the second press alone.
    EXPECT_EQ(backSounds(), 1);
    engine().find("Sonidos")->setActive(false);
    pressBack();
    EXPECT_EQ(backSounds(), 0);
    EXPECT_TRUE(quit()) << "the rest goes on without the sound";
}

TEST_F(BackControllerTest, WithoutTheConfirmationObjectTheTopLevelOpensNothing) {
    back->esBotonSalir = true;
    // With nothing to open, the first press must leave botonAtrasActivado false; otherwise the
    // second would take the confirmation as shown and quit.
    back->botonAtras = nullptr;
    pressBack();
    pressBack();
    EXPECT_EQ(confirmations(), 0);
    EXPECT_FALSE(back->botonAtrasActivado);
    EXPECT_FALSE(quit());
}

TEST_F(BackControllerTest, BackClosesTheSecondaryAndThenThePrimaryOnceTheSecondaryHasGone) {
    Ref<GameObject> primary = open("Ajustes", kPrimary);
    Ref<GameObject> secondary = open("MasJuegos", kSecondary);
    ASSERT_TRUE(back->cerrarPopupActivoSecundario);
    // Opening the secondary takes the flag away from the primary, though that popup stays open.
    // Closing the secondary gives the flag back.
    ASSERT_FALSE(back->cerrarPopupActivoPrimario);

    pressBack();
    EXPECT_FALSE(isOpen(secondary));
    EXPECT_TRUE(isOpen(primary));
    EXPECT_TRUE(back->cerrarPopupActivoPrimario);
    EXPECT_FALSE(back->cerrarPopupActivoSecundario);

    // During this wait the secondary's object disappears, which sets esBotonSalir. The next press
    // therefore asks about leaving although the primary is still open; the following test presses
    // before that happens.
    t.advance(0.6);
    ASSERT_FALSE(secondary);
    EXPECT_TRUE(back->esBotonSalir) << "a registered popup that goes returns to the top level";
    pressBack();
    EXPECT_EQ(confirmations(), 1);
    EXPECT_TRUE(isOpen(primary));
}

TEST_F(BackControllerTest, BackRightAfterClosingTheSecondaryClosesThePrimary) {
    Ref<GameObject> primary = open("Ajustes", kPrimary);
    Ref<GameObject> secondary = open("MasJuegos", kSecondary);
    pressBack();
    // Comes while the closed secondary is still lingering, so the primary flag restored by the
    // first press decides.
    pressBack();
    EXPECT_FALSE(isOpen(primary));
    EXPECT_TRUE(back->esBotonSalir);
    EXPECT_EQ(confirmations(), 0);
}

TEST_F(BackControllerTest, AnOpenConfirmationKeepsEveryPopupOpenAndOnlyTheSoundPlays) {
    for (Level level : {kPrimary, kSecondary, kTertiary}) {
        Ref<GameObject> popup = open("Panel", level);
        // Stands for an open confirmation without opening one. The virtual press then stays
        // pending in botonVirtualActivado instead of closing the popup.
        back->botonAtrasActivado = true;
        back->ActivaBotonVirtualAtras();
        t.step(2);
        EXPECT_TRUE(isOpen(popup));
        EXPECT_TRUE(back->botonVirtualActivado) << "the press waits for the confirmation";
        // Clears both flags and lets the popup go, so the next level does not inherit a pending
        // press.
        back->ActivaNuevoBotonSalir();
        popup->getComponent<shell::Popup>()->Close();
        t.advance(0.6);
    }
}

// The category panel closes the same way whether the key, the panel's own back control or a
// watched rewarded video presses back.
struct TertiaryPress {
    const char* name;
    // A plain function pointer, so everything a press needs is passed in: the fixture for the key,
    // the controller for the virtual press, the manager for the reward.
    void (*press)(BackFixture& f, botonAtrasAndroid& back, services::AdmobZorvik& manager);
};

class TertiaryPopupTest : public BackFixture, public ::testing::WithParamInterface<TertiaryPress> {
public:
    // pressBack is protected in BackFixture, and the case lambdas are not members; this public
    // forwarder lets them use it.
    void pressBackKey() { pressBack(); }
};

TEST_P(TertiaryPopupTest, ClosesThePanelStopsTheVoiceAndHandsBackToTheCategoryScreen) {
    // Has to exist before the press. Its AtrasCategorias starts disabled, so finding it enabled
    // afterwards proves the hand-back.
    GameObject& game = gameController();
    auto* voiceSwitch = game.getComponent<ControlaJuego>();
    auto* categoryBack = game.getComponent<AtrasCategorias>();
    Ref<GameObject> panel = open("PanelCategoria", kTertiary);
    ASSERT_TRUE(back->cerrarPopupActivoTerciario);

    GetParam().press(*this, *back, *manager);
    t.step();

    EXPECT_FALSE(isOpen(panel));
    // At least one stop is enough, since this test does not fix how often a press silences the
    // voice.
    EXPECT_GE(voiceSwitch->speechStops, 1);
    EXPECT_TRUE(categoryBack->enabled());
    EXPECT_TRUE(categoryBack->activandoAtrasCategori);
    EXPECT_FALSE(back->cerrarPopupActivoTerciario);
    EXPECT_FALSE(back->botonVirtualActivado);
    EXPECT_FALSE(back->botonAtrasActivado);
    EXPECT_EQ(confirmations(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TertiaryPopupTest,
    ::testing::Values(
        TertiaryPress{"key",
                      [](BackFixture& f, botonAtrasAndroid&, services::AdmobZorvik&) {
                          // The cast holds because each test of this suite runs on a
                          // TertiaryPopupTest object.
                          static_cast<TertiaryPopupTest&>(f).pressBackKey();
                      }},
        TertiaryPress{"virtual", [](BackFixture&, botonAtrasAndroid& back,
                                    services::AdmobZorvik&) { back.ActivaBotonVirtualAtras(); }},
        TertiaryPress{"reward",
                      [](BackFixture&, botonAtrasAndroid&, services::AdmobZorvik& manager) {
                          manager.RecompensaDeVideo();
                      }}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(BackControllerTest, AVirtualPressStopsTheSpeechAtOnce) {
    GameObject& game = gameController();
    open("PanelCategoria", kTertiary);
    back->ActivaBotonVirtualAtras();
    EXPECT_EQ(game.getComponent<ControlaJuego>()->speechStops, 1) << "before any frame";
}

TEST_F(BackControllerTest, WithoutTheGameControllerTheVoiceItselfIsStopped) {
    // gameController() is not called here, so no voice component can take the stop. Speech has to
    // be running first, or the check for silence would prove nothing.
    voice->speak("¿Alguna vez has bailado?");
    open("PanelCategoria", kTertiary);
    back->ActivaBotonVirtualAtras();
    EXPECT_FALSE(voice->speaking());
    EXPECT_EQ(voice->calls().back(), "stop");
}

// Every combination of the three flags of a popup, and where it puts the controller.
struct Registration {
    Level level;
    // 0 none, 1 primary, 2 secondary, 3 tertiary.
    int registeredAs;
    bool policy;
};

class RegistrationTest : public BackFixture, public ::testing::WithParamInterface<Registration> {};

TEST_P(RegistrationTest, ThePopupsFlagsChooseItsLevel) {
    const Registration& r = GetParam();
    // Both flags start out true so that a change shows: a registered popup clears the first, the
    // policy popup clears the second, and a popup that registers nothing leaves both alone.
    back->esBotonSalir = true;
    back->esBotonAceptarPolitica = true;
    Ref<GameObject> popup = open("Panel", r.level);

    const bool registered = r.registeredAs != 0;
    EXPECT_EQ(back->esBotonSalir, !registered);
    EXPECT_EQ(back->cerrarPopupActivoPrimario, r.registeredAs == 1);
    EXPECT_EQ(back->cerrarPopupActivoSecundario, r.registeredAs == 2);
    EXPECT_EQ(back->cerrarPopupActivoTerciario, r.registeredAs == 3);
    EXPECT_EQ(back->esBotonPoliticaInicio, r.policy);
    EXPECT_EQ(back->esBotonAceptarPolitica, !r.policy);
    // Index 0 is a filler that makes the index equal registeredAs. The loop starts at 1, so for a
    // popup registered as 0 it checks that none of the three slots holds it.
    const Ref<GameObject>* slots[] = {nullptr, &back->popupActivoPrimario,
                                      &back->popupActivoSegundario, &back->popupActivoTerciario};
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(slots[level]->get() == popup.get(), level == r.registeredAs) << level;
    }
}

// All eight combinations of three flags. With no flag or the policy flag alone the popup is a
// primary, and a single secondary or tertiary flag gives 2 or 3. Two or more flags together, such
// as {true, false, true}, register nothing.
INSTANTIATE_TEST_SUITE_P(Flags, RegistrationTest,
                         ::testing::Values(Registration{{false, false, false}, 1, false},
                                           Registration{{false, false, true}, 1, true},
                                           Registration{{true, false, false}, 2, false},
                                           Registration{{false, true, false}, 3, false},
                                           Registration{{true, true, false}, 0, false},
                                           Registration{{true, true, true}, 0, false},
                                           Registration{{true, false, true}, 0, false},
                                           Registration{{false, true, true}, 0, false}));

TEST_F(BackControllerTest, APopupThatRegistersNothingStillReturnsToTheTopLevelWhenItGoes) {
    Ref<GameObject> settings = open("Ajustes", kPrimary);
    // Two level flags at once, so this popup takes no slot; its going still sets esBotonSalir,
    // even though the primary is open.
    Ref<GameObject> odd = open("Raro", Level{true, true, false});
    EXPECT_TRUE(back->cerrarPopupActivoPrimario) << "the primary stays registered";
    odd->getComponent<shell::Popup>()->Close();
    t.advance(0.6);
    EXPECT_TRUE(back->esBotonSalir);
}

TEST_F(BackControllerTest, AHiddenTemplateThatNeverAppearedLeavesTheControllerAlone) {
    GameObject& panel = registeredTemplate("Plantilla", kTertiary);
    // Switched on and off with no frame between, so the panel never gets to register, and hiding
    // it must not count as a popup that has gone.
    panel.setActive(true);
    panel.setActive(false);
    t.step();
    EXPECT_FALSE(back->esBotonSalir);
}

TEST_F(BackControllerTest, APopupWithoutAControllerSaysSo) {
    GameObject& panel = registeredTemplate("Suelto", kPrimary);
    // registeredTemplate filled this in, so it is emptied before the panel is first activated.
    panel.getComponent<shell::AsignaPanelSalir>()->objAtrasAndroid = nullptr;
    panel.setActive(true);
    t.step();
    EXPECT_TRUE(
        t.logHas("AsignaPanelSalir on Suelto: objAtrasAndroid carries no botonAtrasAndroid"));
}

} // namespace
} // namespace backtest
