#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "party/QuestionList.hpp"
#include "party/RoundAnswers.hpp"
#include "party/TIPO_COINCIDENCIA.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace party {

class ControlaJuego;
class ModificadorPregunta;

// Plays one category on its game panel: one question at a time, the player's Yes or No, the
// question's split and whether the answer agrees with the majority, the match percentage with its
// stars, and the finish screen. Everything that outlives the panel copy is in the stored
// preferences under the category's keys.
class ControladorJuegoVerdades : public engine::ComponentOf<ControladorJuegoVerdades> {
public:
    std::int32_t valorUnoMax = 0;
    std::int32_t valorUnoMin = 0;
    std::int32_t valorDosMax = 0;
    std::int32_t valorDosMin = 0;
    std::int32_t valorTresMax = 0;
    std::int32_t valorTresMin = 0;
    std::int32_t valorCuatroMax = 0;
    std::int32_t valorCuatroMin = 0;
    std::string keyIndiceCategoria;
    std::string keyValorCoincideSi;
    std::string keyCompletado;
    std::string keyEstrellasCat;
    std::string keyPresentaEstrellaCat;
    engine::Ref<engine::GameObject> objetoPopTituloCat;
    engine::Ref<engine::GameObject> objetoPopFondoCat;
    engine::Ref<engine::GameObject> objetoCatPanGan;
    engine::Ref<engine::GameObject> objetoCoinPanGan;
    engine::Ref<engine::GameObject> objetoMarcoCat;
    engine::Ref<engine::GameObject> atrasObjeto;
    engine::audio::ClipPtr sonidoEstrellas;
    engine::Ref<engine::GameObject> estrellaAnima1;
    engine::Ref<engine::GameObject> estrellaAnima2;
    engine::Ref<engine::GameObject> estrellaAnima3;
    float indiceCoincidenciaCartegoria = 0;
    std::int32_t valorCoincideSi = 0;
    std::int32_t valorEstrellas = 0;
    std::int32_t valorMinEstrella1 = 0;
    std::int32_t valorMinEstrella2 = 0;
    std::int32_t valorMinEstrella3 = 0;
    std::int32_t completadaCategoria = 0;
    engine::Ref<engine::GameObject> objetoControlaJuego;
    std::string KeyTituloCategoria;
    std::string KeyNumeroPreguntaActiva;
    engine::Ref<engine::GameObject> prefabPanelPregunta;
    engine::audio::ClipPtr sonidoPanel;
    engine::audio::ClipPtr sonidoGanador;
    engine::Ref<engine::GameObject> porcientoGanador;
    engine::Ref<engine::GameObject> objetoLoadingGame;
    float tiempoLoad = 1.5f;
    engine::Ref<engine::GameObject> panelContenedor;
    engine::Ref<engine::GameObject> objetoGanador;
    engine::Ref<engine::GameObject> fillCategoria;
    float valorFillCategoria = 0;
    std::string textoPulsaSiCoincideEspa;
    std::string textoPulsaSiNoCoincideEspa;
    std::string textoPulsaSiCoincideIng;
    std::string textoPulsaSiNoCoincideIng;
    std::string textoPulsaSiCoincideFr;
    std::string textoPulsaSiNoCoincideFr;
    std::string textoPulsaSiCoincideAl;
    std::string textoPulsaSiNoCoincideAl;
    std::string textoPulsaSiCoincideCh;
    std::string textoPulsaSiNoCoincideCh;
    std::string textoPulsaSiCoincideIt;
    std::string textoPulsaSiNoCoincideIt;
    std::string textoPulsaSiCoincidePr;
    std::string textoPulsaSiNoCoincidePr;
    std::string textoPulsaNoCoincideEspa;
    std::string textoPulsaNoNoCoincideEspa;
    std::string textoPulsaNoCoincideIng;
    std::string textoPulsaNoNoCoincideIng;
    std::string textoPulsaNoCoincideFr;
    std::string textoPulsaNoNoCoincideFr;
    std::string textoPulsaNoCoincideAl;
    std::string textoPulsaNoNoCoincideAl;
    std::string textoPulsaNoCoincideCh;
    std::string textoPulsaNoNoCoincideCh;
    std::string textoPulsaNoCoincideIt;
    std::string textoPulsaNoNoCoincideIt;
    std::string textoPulsaNoCoincidePr;
    std::string textoPulsaNoNoCoincidePr;
    engine::Ref<engine::GameObject> estrellaPanel1;
    engine::Ref<engine::GameObject> estrellaPanel2;
    engine::Ref<engine::GameObject> estrellaPanel3;
    engine::Ref<engine::GameObject> estrellaGan1;
    engine::Ref<engine::GameObject> estrellaGan2;
    engine::Ref<engine::GameObject> estrellaGan3;
    // Shared with the category's loader and every copy of the panel.
    QuestionList preguntas;
    std::vector<engine::Ref<engine::GameObject>> panelesPreguntasReales;
    std::int32_t numeroPanelesTotales = 0;
    std::int32_t numeroDePreguntaActiva = 0;
    engine::Ref<engine::GameObject> currentPanel;
    std::string preguntaTemporal;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;

    // Controls of the panel.
    void PulsadoSi();
    void PulsadoNo();
    void SiguientePregunta();
    void PulsaPasarPregunta();
    void PulsaPreguntaAnterior();
    void PulsadoCompartir();
    void ReseteaCategoriaActiva();
    void EjecutaAtras();

    // Invoked by name after a delay.
    void CreaPanelDepregunta();
    void CompruebaResultadoSi();
    void CompruebaResultadoNo();
    void CategoriaCompletadaFinal();
    void ReactivandoJuego();
    void ActualizandoEstrellasGenerales();
    void DesapareceEstrellasAnimadas();
    void EmpiezaHablar();

    // Voice.
    void HablaLaPregunta(const std::string& preguntaActiva);
    void ParaPreguntaHablar();

    void NuevaPregunta();
    void ActualizaCoincidencia();

    // The four answer messages of `outcome`, in language-index order.
    void responseTexts(TIPO_COINCIDENCIA outcome, std::string (&texts)[7]) const;
    // A Yes share drawn from the range of the question's rating class.
    int drawYesShare(const QuestionView& question);

private:
    ControlaJuego* gameController() const;
    void findGameController();
    void askEvaluation(const char* evaluation);
    void evaluate(bool pressedYes);
    // The template as question `index`; without `texts`, only its stored shares and numbers.
    void configureTemplate(ModificadorPregunta& panel, std::size_t index, bool texts);
    void showPanel(ModificadorPregunta& panel);
    void leaveShownPanel();
    void moveTo(std::int32_t question);
    void playMatchSound(bool matched);
    void classifyStars();
    void presentStar(int star);
    void measureCategory();
    void showProgress();
    float matchPercentage() const;
    int questionCount() const;
    void loadAnswers();
    void storeAnswers();
    // Recounts the matches from the latest answers of the questions passed, storing a change.
    void countMatches();

    // The copy of the question panel on screen.
    engine::Ref<engine::GameObject> shownPanel_;
    // The shown panel whose answer is pending or given: one evaluation per shown question, since
    // a second one would skip the next question and count a match twice.
    engine::Ref<engine::GameObject> answeredPanel_;
    RoundAnswers answers_;
};

} // namespace party
