#include "party/ListaPregAl.hpp"
#include "services/RemoteConfigMain.hpp"
#include "tests/party/CatalogFixture.hpp"
#include "tests/party/RoundScene.hpp"

#include <gmock/gmock.h>

namespace {

using catalogtest::ControlaJuego;
using engine::GameObject;
using party::ControladorJuegoVerdades;
using party::ModificadorPregunta;

// The round played in a panel that the real catalogue built and a category button opened.
// Category 0 starts unlocked and has two questions of class DOS.
class RoundCatalogueTest : public catalogtest::CatalogTest {
protected:
    static constexpr double kLoad = 1.5;

    void buildWithRound() {
        build(1, [&](ControlaJuego& c) {
            auto& round = *c.prefabJuegoPop->getComponent<ControladorJuegoVerdades>();
            roundtest::RoundParts{engine()}.addTo(*c.prefabJuegoPop, round);
            c.valorDosMinGen = 40;
            c.valorDosMaxGen = 60;
            c.valorMinimoEstrella1 = 30;
            c.valorMinimoEstrella2 = 60;
            c.valorMinimoEstrella3 = 90;
            c.textoPulSiCoincideEspa = "coincides";
            c.textoPulNoCoincideEspa = "coincides";
            c.audioAparecePanel = clip("aparece");
            c.audioCoincide = {clip("si")};
            GameObject& sound = engine().createObject("Sonido");
            sound.setTag("Sound");
            sound.addComponent<engine::audio::AudioSource>().playOnAwake = false;
        });
    }
    ControladorJuegoVerdades& pressAndShow() {
        button(0).getComponent<party::AccionBotonCat>()->AccionBotonCategoria();
        copy = button(0).getComponent<shell::PopupOpener>()->lastPopup().get();
        EXPECT_NE(copy, nullptr);
        t->advance(kLoad + 0.05);
        return *copy->getComponent<ControladorJuegoVerdades>();
    }
    ModificadorPregunta& shown() const {
        GameObject* panel = engine().findWithTag("PANEL_PREGUNTA");
        EXPECT_NE(panel, nullptr);
        return *panel->getComponent<ModificadorPregunta>();
    }
    // Presses the answer of the larger share.
    void answerWithTheMajority() {
        ModificadorPregunta& m = shown();
        m.valorSi >= m.ValorNo ? m.PulsaSi() : m.PulsaNo();
        t->advance(0.35);
    }
    void next() {
        shown().OtraPregunta();
        t->advance(kLoad + 0.05);
    }
    engine::Engine& engine() const { return t->engine(); }

    GameObject* copy = nullptr;
};

// The round keeps the list it was given: a remote list loaded while one of its questions is on
// screen replaces the loader's list and the holder's text, and the round plays on with the old
// questions, whose text now only the round holds.
TEST_F(RoundCatalogueTest, ARemoteListLoadedWhileAQuestionIsShownLeavesTheRoundsListWhole) {
    services::RemoteConfigMain::instance = nullptr;
    auto& holder = engine().createObject("Remote").addComponent<services::RemoteConfigMain>();
    buildWithRound();
    ControladorJuegoVerdades& round = pressAndShow();
    const party::QuestionView& second = round.preguntas[1];
    auto* loader =
        controller->categoriaDatos[0].listadoDePreguntasPrefab->getComponent<party::ListaPregAl>();
    ASSERT_NE(loader, nullptr);

    holder.p_General = "7|nuevo|new|DOS|fr|de|zh|it|pt";
    loader->SetUpQuestionsRemote();
    ASSERT_EQ(loader->preguntasNuevas->size(), 1u);
    EXPECT_EQ(loader->preguntasNuevas->front().preguntaSpain, "nuevo");

    ASSERT_EQ(round.preguntas.size(), 2u);
    EXPECT_EQ(second.preguntaSpain, "es01");
    EXPECT_EQ(catalogtest::CatalogTest::textOf(*shown().objetoTextoPregunta), "¿Alguna vez es00");
    answerWithTheMajority();
    next();
    EXPECT_EQ(catalogtest::CatalogTest::textOf(*shown().objetoTextoPregunta), "¿Alguna vez es01");
    EXPECT_EQ(textOf(*partsOf(0).objetoNumBoton), "1/2");
    services::RemoteConfigMain::instance = nullptr;
}

TEST_F(RoundCatalogueTest, ACategoryPlayedToTheEndFillsItsButtonAndTheCompletedBar) {
    buildWithRound();
    ControladorJuegoVerdades& round = pressAndShow();
    ModificadorPregunta& first = shown();
    EXPECT_EQ(catalogtest::CatalogTest::textOf(*first.objetoTextoPregunta), "¿Alguna vez es00");
    int yes = prefs().getInt("CAT0_PREGUNTA:0_VALOR SI", -1);
    EXPECT_GE(yes, 40);
    EXPECT_LE(yes, 59);
    EXPECT_EQ(first.valorSi, yes);
    EXPECT_THAT(audio->lines(), ::testing::Contains("oneshot aparece 1.00"));

    answerWithTheMajority();
    EXPECT_EQ(textOf(*partsOf(0).objetoNumBoton), "1/2");
    EXPECT_FLOAT_EQ(fillOf(*partsOf(0).objetoFillCatBoton), 0.5f);
    EXPECT_EQ(textOf(*shown().objetoTextoRespuesta), "coincides");
    EXPECT_THAT(audio->lines(), ::testing::Contains("oneshot si 1.00"));

    next();
    answerWithTheMajority();
    next();
    t->advance(0.2);
    EXPECT_TRUE(round.objetoGanador->activeSelf());
    EXPECT_EQ(textOf(*round.porcientoGanador), "100,00%");
    EXPECT_EQ(textOf(*partsOf(0).objetoNumBoton), "2/2");
    EXPECT_FLOAT_EQ(fillOf(*totalFill), 1.0f);
    EXPECT_EQ(prefs().getInt("CAT0_TOTAL_ESTRELLAS", -1), 3);
    for (const auto* star :
         {&partsOf(0).objetoEstrella1, &partsOf(0).objetoEstrella2, &partsOf(0).objetoEstrella3}) {
        EXPECT_EQ(colourOf(*star), controller->colorEstrellaActiva);
    }
}

TEST_F(RoundCatalogueTest, TheBackControlClosesTheOpenedPanel) {
    buildWithRound();
    ControladorJuegoVerdades& round = pressAndShow();
    engine::Ref<GameObject> opened(copy);
    EXPECT_EQ(round.atrasObjeto.get(), backInCategory);
    round.EjecutaAtras();
    t->advance(0.6);
    EXPECT_EQ(opened.get(), nullptr);
    EXPECT_EQ(engine().findWithTag("PANEL_PREGUNTA"), nullptr);
}

} // namespace
