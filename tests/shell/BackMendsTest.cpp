#include "BackFixture.hpp"

#include <gtest/gtest.h>

namespace backtest {
namespace {

using BackMendsTest = BackFixture;

// A virtual press used to stay pending at the top level: it counted as a back press in every
// frame and closed the next popup to register.
TEST_F(BackMendsTest, AVirtualPressAtTheTopLevelIsConsumedOnceItOpenedTheConfirmation) {
    back->esBotonSalir = true;
    back->ActivaBotonVirtualAtras();
    t.step();
    EXPECT_EQ(confirmations(), 1);
    EXPECT_FALSE(back->botonVirtualActivado);
    EXPECT_EQ(backSounds(), 1);
    t.step(5);
    EXPECT_EQ(backSounds(), 0) << "the back sound plays once, not in every frame";
    EXPECT_EQ(confirmations(), 1);
    EXPECT_FALSE(quit());
}

TEST_F(BackMendsTest, APopupOpenedAfterAVirtualPressAtTheTopLevelStaysOpen) {
    back->esBotonSalir = true;
    back->botonAtras = nullptr;
    back->ActivaBotonVirtualAtras();
    t.step();
    EXPECT_FALSE(back->botonVirtualActivado);

    Ref<GameObject> settings = open("Ajustes", kPrimary);
    t.step(3);
    EXPECT_TRUE(isOpen(settings));
    EXPECT_TRUE(back->cerrarPopupActivoPrimario);
}

// The release that opens the confirmation must not also answer it, whichever of the controller
// and salirandroid runs first in the frame.
class ConfirmationOrderTest : public BackFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ConfirmationOrderTest, OnlyTheSecondBackPressQuits) {
    const bool quitterFirst = GetParam();
    quitter->gameObject().setSiblingIndex(quitterFirst ? 0 : -1);
    ASSERT_EQ(scene->child(0).name(), quitterFirst ? "Salir" : "BotonAtrasAndroid");
    back->esBotonSalir = true;

    pressBack();
    EXPECT_EQ(confirmations(), 1);
    EXPECT_FALSE(quit());
    EXPECT_FALSE(t.logHas("es salir"));

    pressBack();
    EXPECT_TRUE(quit());
    EXPECT_EQ(t.logCount("es salir"), 1u);
}

INSTANTIATE_TEST_SUITE_P(UpdateOrder, ConfirmationOrderTest, ::testing::Bool(),
                         [](const auto& tested) {
                             return std::string(tested.param ? "QuitterFirst" : "ControllerFirst");
                         });

TEST_F(BackMendsTest, AConfirmationOpenedByItsControlQuitsOnTheNextRelease) {
    back->AbrePopUpSalirSolo();
    pressBack();
    EXPECT_TRUE(quit());
}

// Closing a category panel used to mark a secondary popup as open whether or not one was there;
// a second press then closed whatever the stale reference still held.
TEST_F(BackMendsTest, ClosingTheCategoryPanelLeavesAHiddenSecondaryPopupAlone) {
    Ref<GameObject> hidden = open("MasJuegos", kSecondary);
    hidden->setActive(false);
    ASSERT_TRUE(back->esBotonSalir);
    Ref<GameObject> panel = open("PanelCategoria", kTertiary);

    pressBack();
    EXPECT_FALSE(isOpen(panel));
    EXPECT_FALSE(back->cerrarPopupActivoSecundario);
    pressBack();

    t.advance(0.6);
    EXPECT_FALSE(panel);
    ASSERT_TRUE(hidden) << "the hidden popup is not closed";
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(back->cerrarPopupActivoPrimario);
    EXPECT_TRUE(back->esBotonSalir);
    EXPECT_EQ(confirmations(), 0) << "presses while the panel goes ask nothing";
}

TEST_F(BackMendsTest, BackWhileTheClosedPanelGoesClosesNothingElse) {
    manager->publicidadActivada = true;
    Ref<GameObject> primary = open("Ajustes", kPrimary);
    Ref<GameObject> panel = open("PanelCategoria", kTertiary);
    pressBack();
    pressBack();
    pressBack();
    EXPECT_TRUE(isOpen(primary)) << "not under the category panel, so not its next level";
    EXPECT_TRUE(ads->banners().empty());
    EXPECT_EQ(confirmations(), 0);
}

TEST_F(BackMendsTest, ASecondaryPopupStillOpenUnderTheCategoryPanelClosesNext) {
    Ref<GameObject> secondary = open("MasJuegos", kSecondary);
    Ref<GameObject> panel = open("PanelCategoria", kTertiary);

    pressBack();
    EXPECT_FALSE(isOpen(panel));
    EXPECT_TRUE(back->cerrarPopupActivoSecundario);
    EXPECT_TRUE(isOpen(secondary));

    pressBack();
    EXPECT_FALSE(isOpen(secondary));
    EXPECT_TRUE(back->cerrarPopupActivoPrimario);
}

} // namespace
} // namespace backtest
