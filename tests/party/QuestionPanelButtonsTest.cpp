#include "RoundScene.hpp"

namespace roundtest {
namespace {

using QuestionPanelButtonsTest = RoundTest;

TEST_F(QuestionPanelButtonsTest, AFreshPanelShowsTheQuestionWithItsButtonsOnly) {
    build(3);
    openAndShow();
    ModificadorPregunta& m = *shown();
    EXPECT_TRUE(isShown(m.panelBotonesSiNo));
    EXPECT_FALSE(isShown(m.panelMarcoRespuestas));
    EXPECT_TRUE(isShown(m.fondoPregResul));
    for (const auto* hidden : {&m.fondoEstrellas1, &m.fondoEstrellas2, &m.fondoEstrellas3,
                               &m.padreMensajeSiCoincide, &m.padreMensajeNoCoincide}) {
        EXPECT_FALSE(isShown(*hidden));
    }
}

TEST_F(QuestionPanelButtonsTest, OnlyLaterQuestionsHaveAPreviousButton) {
    build(3);
    prefs().setInt("CAT_PREG_ACTIVA", 0);
    openAndShow();
    EXPECT_FALSE(isShown(shown()->botonPreguntaAnterior));
    shown()->PasandoDeResponder();
    t.advance(kLoad + 0.05);
    EXPECT_TRUE(isShown(shown()->botonPreguntaAnterior));
    shown()->PreguntaAnterior();
    t.advance(kLoad + 0.05);
    EXPECT_FALSE(isShown(shown()->botonPreguntaAnterior));
}

TEST_F(QuestionPanelButtonsTest, TheReadAloudButtonFollowsTheVoiceSwitchWithinAFrame) {
    build(2);
    openAndShow();
    GameObject& play = *shown()->botonPlay;
    EXPECT_TRUE(play.activeSelf());
    game->DesactivarVoz();
    t.step();
    EXPECT_FALSE(play.activeSelf());
    game->ActivarVoz();
    t.step();
    EXPECT_TRUE(play.activeSelf());
}

TEST_F(QuestionPanelButtonsTest, WithoutAGameControllerThereIsNoReadAloudButton) {
    build(2, false);
    openAndShow();
    EXPECT_FALSE(shown()->botonPlay->activeSelf());
}

TEST_F(QuestionPanelButtonsTest, APanelWithoutItsRoundControllerSaysSoAndDoesNothing) {
    expectOwnWarnings = true;
    build(2);
    openAndShow();
    ModificadorPregunta& m = *shown();
    m.padreCategoriaJuego = nullptr;
    m.PulsaSi();
    t.advance(0.5);
    EXPECT_TRUE(t.logHas("ModificadorPregunta: no round controller"));
    EXPECT_TRUE(isShown(m.panelBotonesSiNo));
    EXPECT_EQ(stored("_PREG_ACTIVA"), 0);
}

} // namespace
} // namespace roundtest
