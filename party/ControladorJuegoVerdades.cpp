/*
 * Runs the round of one category: it shows a question, weighs the Yes or No press against stored
 * shares, and keeps matches, percentage, stars and completion in the preferences under this
 * panel's keys. A question goes from NuevaPregunta through CreaPanelDepregunta to showPanel, and a
 * press leads after a short delay to evaluate; SiguientePregunta then starts the next one. The
 * active index advances as soon as an answer is evaluated, so from then on it equals the number of
 * questions passed. Matches are recounted from the marks in answers_, not added up, so going back
 * cannot count one twice. An index past the last question completes the category and brings up the
 * finish screen, from which a reset starts over.
 */
#include "party/ControladorJuegoVerdades.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "party/ActualizaEstadisticas.hpp"
#include "party/AnswerMessages.hpp"
#include "party/AnswerSounds.hpp"
#include "party/ClavesCategoria.hpp"
#include "party/ConfiguraPregunta.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ModificadorPregunta.hpp"
#include "party/ObjectParts.hpp"
#include "party/QuestionPack.hpp"
#include "party/RoundFigures.hpp"
#include "party/VirtualBack.hpp"
#include "party/cambioTexto.hpp"
#include "shell/Popup.hpp"

#include <algorithm>

namespace party {

namespace {

constexpr const char* kPanelTag = "PANEL_PREGUNTA";
constexpr double kEvaluationDelay = 0.3;
constexpr double kFinishDelay = 0.1;
constexpr double kStarDelay = 0.2;
constexpr double kSpeechDelay = 1.0;

using Controller = ControladorJuegoVerdades;
using parts::setShown;
using parts::setText;

void playOnce(engine::audio::AudioSource* source, const engine::audio::ClipPtr& clip) {
    if (source && clip) {
        source->playOneShot(clip);
    }
}

// A panel whose keys are not set yet (the catalogue's template before it is configured) reads
// zeros and writes nothing.
int readStoringDefault(engine::Prefs& prefs, const std::string& key) {
    if (key.empty()) {
        return 0;
    }
    if (!prefs.has(key)) {
        prefs.setInt(key, 0);
    }
    return prefs.getInt(key, 0);
}

void store(engine::Prefs& prefs, const std::string& key, int value) {
    if (!key.empty()) {
        prefs.setInt(key, value);
    }
}

void store(engine::Prefs& prefs, const std::string& key, float value) {
    if (!key.empty()) {
        prefs.setFloat(key, value);
    }
}

void setQuestionVariants(const engine::Ref<engine::GameObject>& object, const QuestionView& q) {
    auto* localised = parts::of<cambioTexto>(object);
    if (!localised) {
        return;
    }
    std::string variants[7];
    for (int i = 0; i < 7; ++i) {
        variants[i] = QuestionPack::shownText(q, i);
    }
    localised->setVariants(variants);
    // Called once the variants are in place, so that the text object takes the one for the current
    // language; showPanel later reads the question back from that object.
    localised->CompruebaIdioma();
}

bool stillShown(const engine::Ref<engine::GameObject>& panel) {
    // Destruction is deferred, so a reference can still be valid for a panel that is already on
    // its way out. Both conditions are needed.
    return panel && !panel->destroyPending();
}

} // namespace

// Two of these names reach invoke through the parameter of askEvaluation, so a search for direct
// invoke calls does not show all the uses.
void ControladorJuegoVerdades::declareOperations(engine::OperationTable& table) {
    table.add("PulsadoSi", &Controller::PulsadoSi);
    table.add("PulsadoNo", &Controller::PulsadoNo);
    table.add("SiguientePregunta", &Controller::SiguientePregunta);
    table.add("PulsaPasarPregunta", &Controller::PulsaPasarPregunta);
    table.add("PulsaPreguntaAnterior", &Controller::PulsaPreguntaAnterior);
    table.add("PulsadoCompartir", &Controller::PulsadoCompartir);
    table.add("ReseteaCategoriaActiva", &Controller::ReseteaCategoriaActiva);
    table.add("EjecutaAtras", &Controller::EjecutaAtras);
    table.add("CreaPanelDepregunta", &Controller::CreaPanelDepregunta);
    table.add("CompruebaResultadoSi", &Controller::CompruebaResultadoSi);
    table.add("CompruebaResultadoNo", &Controller::CompruebaResultadoNo);
    table.add("CategoriaCompletadaFinal", &Controller::CategoriaCompletadaFinal);
    table.add("ReactivandoJuego", &Controller::ReactivandoJuego);
    table.add("ActualizandoEstrellasGenerales", &Controller::ActualizandoEstrellasGenerales);
    table.add("DesapareceEstrellasAnimadas", &Controller::DesapareceEstrellasAnimadas);
    table.add("EmpiezaHablar", &Controller::EmpiezaHablar);
    table.add("ParaPreguntaHablar", &Controller::ParaPreguntaHablar);
}

// --- lifecycle

void ControladorJuegoVerdades::awake() {
    if (!objetoControlaJuego) {
        findGameController();
    }
    for (const auto* hidden : {&estrellaAnima1, &estrellaAnima2, &estrellaAnima3, &objetoGanador,
                               &panelContenedor, &objetoLoadingGame}) {
        setShown(*hidden, false);
    }
    engine::Prefs& prefs = engine().prefs();
    numeroDePreguntaActiva = readStoringDefault(prefs, KeyNumeroPreguntaActiva);
    // An index that is too large is not corrected here: CreaPanelDepregunta treats it as a
    // completed category.
    if (numeroDePreguntaActiva < 0) {
        engine().log().warning("ControladorJuegoVerdades: stored question " +
                               std::to_string(numeroDePreguntaActiva) + " under '" +
                               KeyNumeroPreguntaActiva + "', starting at the first");
        numeroDePreguntaActiva = 0;
        store(prefs, KeyNumeroPreguntaActiva, 0);
    }
    valorCoincideSi = readStoringDefault(prefs, keyValorCoincideSi);
    valorEstrellas = readStoringDefault(prefs, keyEstrellasCat);
    // Called for its side effect alone: it creates the key with zero if it is missing.
    readStoringDefault(prefs, keyPresentaEstrellaCat);
    completadaCategoria = readStoringDefault(prefs, keyCompletado);
    // While preguntas is still empty this gives 0. start works it out again once the answers are
    // loaded.
    indiceCoincidenciaCartegoria = matchPercentage();
    store(prefs, keyIndiceCategoria, indiceCoincidenciaCartegoria);
}

void ControladorJuegoVerdades::start() {
    if (preguntas.empty()) {
        engine().log().warning("ControladorJuegoVerdades: category '" + KeyTituloCategoria +
                               "' has no questions");
    }
    // The order matters: the marks are loaded first, the matches are counted from them, and the
    // percentage is taken from that count. Loading also needs the index and match count that awake
    // has read.
    loadAnswers();
    countMatches();
    ActualizaCoincidencia();
    if (auto* game = gameController()) {
        game->ActualizaMarcadorBoton();
    }
    measureCategory();
    ActualizandoEstrellasGenerales();
    NuevaPregunta();
}

// --- building the shown question

void ControladorJuegoVerdades::NuevaPregunta() {
    // A category completed earlier opens on its finish screen. A flag other than 0 or 1 starts
    // nothing.
    if (completadaCategoria == 1) {
        invoke("CategoriaCompletadaFinal", kFinishDelay);
    } else if (completadaCategoria == 0) {
        // The loading view stays up for tiempoLoad, until CreaPanelDepregunta hides it.
        setShown(objetoLoadingGame, true);
        invoke("CreaPanelDepregunta", tiempoLoad);
    }
}

void ControladorJuegoVerdades::CreaPanelDepregunta() {
    preguntaTemporal.clear();
    setShown(objetoGanador, false);
    setShown(objetoLoadingGame, false);
    setShown(panelContenedor, true);
    // One entry per question, all of them referring to the same template and not to panels of
    // their own.
    panelesPreguntasReales.assign(preguntas.size(), prefabPanelPregunta);

    auto* panel = parts::of<ModificadorPregunta>(prefabPanelPregunta);
    if (!panel && !preguntas.empty()) {
        engine().log().warning(
            "ControladorJuegoVerdades: prefabPanelPregunta has no ModificadorPregunta");
    }
    {
        // The shares of a whole category go to the store in one transaction.
        engine::Prefs::Batch shares(engine().prefs());
        for (std::size_t i = 0; panel && i < preguntas.size(); ++i) {
            // Every question gets its shares stored, but only the shown question's texts reach a
            // panel, and the last one's stay on the template: the rest would be overwritten.
            const bool shown = static_cast<std::int32_t>(i) == numeroDePreguntaActiva;
            // With 10 questions and index 3 active, texts are written for entries 3 and 9, while
            // shares are settled for all ten.
            configureTemplate(*panel, i, shown || i + 1 == preguntas.size());
            if (shown) {
                // The copy has to be taken now, because the following rounds of the loop reuse the
                // template for other questions.
                showPanel(*panel);
            }
        }
    }

    // Without questions nothing was passed: the category is not completed by it.
    if (numeroPanelesTotales > 0 && numeroDePreguntaActiva > numeroPanelesTotales - 1) {
        // With 10 questions an index of 10 is past the last one, 9. The loop above then matched no
        // question, so no panel was shown.
        completadaCategoria = 1;
        store(engine().prefs(), keyCompletado, 1);
        ParaPreguntaHablar();
        invoke("CategoriaCompletadaFinal", kFinishDelay);
        if (auto* game = gameController()) {
            // Comes after the flag is stored, because the controller counts completed categories
            // from the preferences.
            game->ActualizaNumeroTotalCategorias();
        }
    }
}

// Changes the template itself, and the copy made by showPanel inherits the result. Index counts
// from 0, while the number on the panel starts at 1.
void ControladorJuegoVerdades::configureTemplate(ModificadorPregunta& panel, std::size_t index,
                                                 bool texts) {
    const QuestionView& question = preguntas[index];
    panel.numeroPregunta = static_cast<std::int32_t>(index + 1);
    if (texts) {
        setText(panel.objetoNumeroDePreguntaActiva,
                std::to_string(index + 1) + "/" + std::to_string(preguntas.size()));
        setQuestionVariants(panel.objetoTextoPregunta, question);
        setQuestionVariants(panel.objTextResul, question);
    }
    panel.padreCategoriaJuego = engine::Ref<engine::GameObject>(gameObject());

    engine::Prefs& prefs = engine().prefs();
    panel.keyValorSi = claves::valorSi(KeyTituloCategoria, index);
    // The share is drawn once per question and read back afterwards, so a question shows the same
    // percentages whenever it returns.
    if (!prefs.has(panel.keyValorSi)) {
        prefs.setInt(panel.keyValorSi, drawYesShare(question));
    }
    panel.valorSi = prefs.getInt(panel.keyValorSi, 0);

    panel.KeyValorNo = claves::valorNo(KeyTituloCategoria, index);
    if (!prefs.has(panel.KeyValorNo)) {
        // From the stored Yes share: a No key lost on its own must not contradict it.
        prefs.setInt(panel.KeyValorNo, 100 - panel.valorSi);
    }
    // A Yes share of 63 is stored with a No share of 37.
    panel.ValorNo = prefs.getInt(panel.KeyValorNo, 0);

    // A new copy therefore starts with its buttons and without a result; evaluate swaps the two on
    // the copy.
    setShown(panel.panelMarcoRespuestas, false);
    setShown(panel.panelBotonesSiNo, true);
}

int ControladorJuegoVerdades::drawYesShare(const QuestionView& question) {
    switch (question.valoracionPregunta) {
    case VALOR_COINCIDENCIA::UNO:
        return engine().random().range(valorUnoMin, valorUnoMax);
    case VALOR_COINCIDENCIA::DOS:
        return engine().random().range(valorDosMin, valorDosMax);
    case VALOR_COINCIDENCIA::TRES:
        return engine().random().range(valorTresMin, valorTresMax);
    case VALOR_COINCIDENCIA::CUATRO:
        return engine().random().range(valorCuatroMin, valorCuatroMax);
    }
    // Reached for a rating outside the four listed values, which is drawn from the first range.
    return engine().random().range(valorUnoMin, valorUnoMax);
}

void ControladorJuegoVerdades::showPanel(ModificadorPregunta& panel) {
    engine::GameObject* container = panelContenedor.get();
    if (!container) {
        engine().log().warning(
            "ControladorJuegoVerdades: no panelContenedor to show a question in");
        return;
    }
    engine::GameObject& copy = engine().instantiate(panel.gameObject(), container);
    copy.setTag(kPanelTag);
    // Activated explicitly, so the copy is visible even if the template is kept inactive.
    copy.setActive(true);
    // Both references name the copy. leaveShownPanel clears the first and leaves currentPanel as
    // it is, so shownPanel_ is the one to test for a question on screen.
    shownPanel_ = engine::Ref<engine::GameObject>(copy);
    currentPanel = shownPanel_;
    playOnce(getComponent<engine::audio::AudioSource>(), sonidoPanel);

    // Read from the template, which was configured for this very question just before and so
    // carries the same text as the copy.
    auto* shownText = parts::of<engine::ui::Text>(panel.objetoTextoPregunta);
    const std::string question = shownText ? shownText->text : std::string();
    HablaLaPregunta(question);
    engine::GameObject* share = engine().findWithTag("PANT_SHARE");
    // The share view receives the same text as the voice. Without it, or without its component,
    // the round goes on unaffected.
    if (auto* layout = share ? share->getComponent<ConfiguraPregunta>() : nullptr) {
        layout->muestraPregunta(question);
    }
}

void ControladorJuegoVerdades::leaveShownPanel() {
    if (stillShown(shownPanel_)) {
        engine().destroy(*shownPanel_);
    }
    // Clearing the reference also cancels an evaluation still under way: evaluate finds that
    // answeredPanel_ no longer equals it.
    shownPanel_ = nullptr;
}

// --- answering

void ControladorJuegoVerdades::PulsadoSi() {
    askEvaluation("CompruebaResultadoSi");
}

void ControladorJuegoVerdades::PulsadoNo() {
    askEvaluation("CompruebaResultadoNo");
}

void ControladorJuegoVerdades::askEvaluation(const char* evaluation) {
    // Comes before the check, so even a press that is ignored silences the question.
    ParaPreguntaHablar();
    if (!stillShown(shownPanel_) || answeredPanel_ == shownPanel_) {
        return; // no question to answer, or its answer is already on its way
    }
    // Kept after the evaluation too, so further presses on this panel do nothing until another one
    // is shown.
    answeredPanel_ = shownPanel_;
    invoke(evaluation, kEvaluationDelay);
}

void ControladorJuegoVerdades::CompruebaResultadoSi() {
    evaluate(true);
}

void ControladorJuegoVerdades::CompruebaResultadoNo() {
    evaluate(false);
}

void ControladorJuegoVerdades::evaluate(bool pressedYes) {
    // Reading may have been started again between the press and this call.
    ParaPreguntaHablar();
    // Skip or previous may have taken the answered panel away during the delay.
    if (!stillShown(answeredPanel_) || answeredPanel_ != shownPanel_) {
        return;
    }
    currentPanel = shownPanel_;
    auto* panel = currentPanel->getComponent<ModificadorPregunta>();
    if (!panel) {
        engine().log().warning("ControladorJuegoVerdades: the shown panel has no "
                               "ModificadorPregunta");
        return;
    }
    engine::Prefs& prefs = engine().prefs();
    // The old index is kept because the mark belongs to the question just answered, while
    // everything else works with the new one.
    const std::int32_t answered = numeroDePreguntaActiva;
    ++numeroDePreguntaActiva;
    // Stored before the result is shown, so a round left at the result resumes with the next
    // question. Answering index 4 stores 5 and puts the mark at 4.
    store(prefs, KeyNumeroPreguntaActiva, numeroDePreguntaActiva);
    showProgress();

    const int yes = panel->valorSi;
    const int no = panel->ValorNo;
    const TIPO_COINCIDENCIA outcome = figures::outcomeOf(pressedYes, yes, no);
    const bool matched = figures::isMatch(outcome);
    auto* bars = parts::of<ActualizaEstadisticas>(panel->panelMarcoRespuestas);
    if (bars) {
        // The outcome and the fills below must be set before ActualizaMarcadores runs at the end.
        bars->coincide = outcome;
    }
    if (auto* message = parts::of<cambioTexto>(panel->objetoTextoRespuesta)) {
        std::string texts[7];
        responseTexts(outcome, texts);
        message->setVariants(texts);
        message->CompruebaIdioma();
    }
    // objResGr takes the share of the pressed side and objResPeq the other: with Yes 63 and No 37,
    // pressing No gives "37%" and "63%".
    setText(panel->objResGr, std::to_string(pressedYes ? yes : no) + "%");
    setText(panel->objResPeq, std::to_string(pressedYes ? no : yes) + "%");
    if (bars) {
        setShown(bars->fillSi, pressedYes);
        setShown(bars->fillNo, !pressedYes);
    }
    // Recorded and stored before the recount, which reads the marks and by now includes this
    // question because the index has moved on.
    answers_.record(answered, matched);
    storeAnswers();
    countMatches();
    ActualizaCoincidencia();
    playMatchSound(matched);

    setShown(panel->panelBotonesSiNo, false);
    setShown(panel->panelMarcoRespuestas, true);
    if (bars) {
        bars->ActualizaMarcadores();
    }
    setShown(panel->padreMensajeSiCoincide, matched);
    setShown(panel->padreMensajeNoCoincide, !matched);
}

void ControladorJuegoVerdades::responseTexts(TIPO_COINCIDENCIA outcome,
                                             std::string (&texts)[7]) const {
    answerMessages(*this, outcome, texts);
}

void ControladorJuegoVerdades::playMatchSound(bool matched) {
    ControlaJuego* game = gameController();
    // The controller supplies the sounds, so without one the answer stays silent.
    if (!game) {
        return;
    }
    playAnswerSound(engine(), *game, matched);
}

// --- match percentage and stars

float ControladorJuegoVerdades::matchPercentage() const {
    // Measured against all the questions, not just those answered: 2 matches in a list of 10 give
    // 20, even if only 2 were played. A stored count above the list's length is cut, so the result
    // stays within 0 to 100.
    int count = questionCount();
    return count > 0 ? static_cast<float>(std::clamp(valorCoincideSi, 0, count)) * 100.0f /
                           static_cast<float>(count)
                     : 0.0f;
}

void ControladorJuegoVerdades::loadAnswers() {
    engine::Prefs& prefs = engine().prefs();
    const std::string key = claves::respuestas(KeyTituloCategoria);
    std::optional<std::string> stored;
    // Without a title there is no usable key, so the marks then live in memory only.
    if (!KeyTituloCategoria.empty() && prefs.has(key)) {
        stored = prefs.getString(key);
    }
    // If no marks are stored, they are built from the position and match count that were kept.
    answers_ = RoundAnswers::from(stored, questionCount(), numeroDePreguntaActiva, valorCoincideSi);
    if (!stored) {
        // Writes the marks just built, so the next start finds them and does not need to derive
        // them again.
        storeAnswers();
    }
}

void ControladorJuegoVerdades::storeAnswers() {
    if (!KeyTituloCategoria.empty()) {
        engine().prefs().setString(claves::respuestas(KeyTituloCategoria), answers_.marks());
    }
}

void ControladorJuegoVerdades::countMatches() {
    // Marks from the active question onward do not count. With matches at 0, 1 and 3, index 4
    // gives 3, and going back to index 3 gives 2.
    const int matches = answers_.matchesBefore(numeroDePreguntaActiva);
    if (matches != valorCoincideSi) {
        valorCoincideSi = matches;
        store(engine().prefs(), keyValorCoincideSi, valorCoincideSi);
    }
}

int ControladorJuegoVerdades::questionCount() const {
    return static_cast<int>(preguntas.size());
}

void ControladorJuegoVerdades::classifyStars() {
    std::optional<int> stars = figures::starsFor(indiceCoincidenciaCartegoria, valorMinEstrella1,
                                                 valorMinEstrella2, valorMinEstrella3);
    // If no rating comes back, the stars stay as they were, both in memory and in the preferences.
    if (stars) {
        valorEstrellas = *stars;
        store(engine().prefs(), keyEstrellasCat, valorEstrellas);
    }
}

void ControladorJuegoVerdades::ActualizaCoincidencia() {
    indiceCoincidenciaCartegoria = matchPercentage();
    store(engine().prefs(), keyIndiceCategoria, indiceCoincidenciaCartegoria);
    classifyStars();
    setText(porcientoGanador, figures::percentageText(indiceCoincidenciaCartegoria));
    if (auto* game = gameController()) {
        // The buttons read their stars from the preferences, so classifyStars has to store them
        // first.
        game->ActualizaMarcadorBoton();
    }
    invoke("ActualizandoEstrellasGenerales", kStarDelay);
}

void ControladorJuegoVerdades::ActualizandoEstrellasGenerales() {
    engine::Prefs& prefs = engine().prefs();
    // The stored value wins over the member; a panel without a key falls back on the member.
    const int stars = keyEstrellasCat.empty() ? valorEstrellas : prefs.getInt(keyEstrellasCat, 0);
    valorEstrellas = stars;
    const int presented =
        keyPresentaEstrellaCat.empty() ? 0 : prefs.getInt(keyPresentaEstrellaCat, 0);
    // A star is presented when it is exactly one above the last one presented: with 1 presented,
    // reaching 2 plays the second. A star lost by going back and earned again is not played twice,
    // because the presented number does not drop.
    if (stars >= 1 && stars <= 3 && presented == stars - 1) {
        presentStar(stars);
    }
    if (auto* game = gameController()) {
        using engine::ui::Image;
        // The stars of the round and those of the finish screen are coloured together, so the
        // finish screen is up to date before it appears.
        game->colourStars(stars, parts::of<Image>(estrellaPanel1), parts::of<Image>(estrellaPanel2),
                          parts::of<Image>(estrellaPanel3));
        game->colourStars(stars, parts::of<Image>(estrellaGan1), parts::of<Image>(estrellaGan2),
                          parts::of<Image>(estrellaGan3));
    }
    // The animation stays for as long as its sound lasts; without a clip the delay is zero.
    invoke("DesapareceEstrellasAnimadas", sonidoEstrellas ? sonidoEstrellas->length() : 0.0);
}

void ControladorJuegoVerdades::presentStar(int star) {
    // Without a shown question (finish screen, loading) the star comes without the backdrops.
    auto* panel =
        stillShown(shownPanel_) ? shownPanel_->getComponent<ModificadorPregunta>() : nullptr;
    if (panel) {
        // The normal backdrop gives way to the one belonging to this star, and the other two are
        // switched off.
        setShown(panel->fondoPregResul, false);
        setShown(panel->fondoEstrellas1, star == 1);
        setShown(panel->fondoEstrellas2, star == 2);
        setShown(panel->fondoEstrellas3, star == 3);
    }
    const engine::Ref<engine::GameObject>* animations[] = {&estrellaAnima1, &estrellaAnima2,
                                                           &estrellaAnima3};
    // The star must be 1 to 3, which the caller has checked; any other number would read outside
    // the array.
    const engine::Ref<engine::GameObject>& animation = *animations[star - 1];
    setShown(animation, true);
    playOnce(parts::of<engine::audio::AudioSource>(animation), sonidoEstrellas);
    // Remembered, so the next refresh with the same number of stars does not play it again.
    store(engine().prefs(), keyPresentaEstrellaCat, star);
}

void ControladorJuegoVerdades::DesapareceEstrellasAnimadas() {
    for (const auto* animation : {&estrellaAnima1, &estrellaAnima2, &estrellaAnima3}) {
        setShown(*animation, false);
    }
}

// --- moving on

void ControladorJuegoVerdades::SiguientePregunta() {
    // The result view has the read-aloud control too: its speech goes with the question.
    ParaPreguntaHablar();
    leaveShownPanel();
    // The index is not raised here, since evaluate did that when the answer was given.
    NuevaPregunta();
}

void ControladorJuegoVerdades::PulsaPasarPregunta() {
    ParaPreguntaHablar();
    // Skipping the last question takes the index to the list's length, for example from 9 to 10,
    // and CreaPanelDepregunta then completes the category.
    ++numeroDePreguntaActiva;
    moveTo(numeroDePreguntaActiva);
}

void ControladorJuegoVerdades::PulsaPreguntaAnterior() {
    ParaPreguntaHablar();
    // After an evaluated answer the index is already one further, so this returns to the question
    // just answered. The first question stays where it is.
    moveTo(std::max(numeroDePreguntaActiva - 1, 0));
}

void ControladorJuegoVerdades::moveTo(std::int32_t question) {
    numeroDePreguntaActiva = question;
    store(engine().prefs(), KeyNumeroPreguntaActiva, numeroDePreguntaActiva);
    // A question gone back to waits for its answer again; one skipped keeps its last answer.
    const int before = valorCoincideSi;
    countMatches();
    // Skipped when the matches are the same, since nothing about the percentage or the stars has
    // changed.
    if (valorCoincideSi != before) {
        ActualizaCoincidencia();
    }
    if (auto* game = gameController()) {
        // Needed even when the matches are the same, because the button also shows the position,
        // which has moved.
        game->ActualizaMarcadorBoton();
    }
    showProgress();
    // The old panel must go before the next one is prepared, and an answer still waiting on it is
    // dropped with it.
    leaveShownPanel();
    NuevaPregunta();
}

void ControladorJuegoVerdades::CategoriaCompletadaFinal() {
    ParaPreguntaHablar();
    setShown(objetoLoadingGame, false);
    setShown(panelContenedor, false);
    setShown(objetoGanador, true);
    playOnce(getComponent<engine::audio::AudioSource>(), sonidoGanador);
    // Fills in the final percentage on the finish screen and schedules the star refresh.
    ActualizaCoincidencia();
}

void ControladorJuegoVerdades::ReseteaCategoriaActiva() {
    setShown(objetoGanador, false);
    setShown(panelContenedor, false);
    setShown(objetoLoadingGame, true);
    // The reset itself waits until the loading view has been up for tiempoLoad.
    invoke("ReactivandoJuego", tiempoLoad);
}

// Clears the progress but not the drawn shares, so the questions come back with the same
// percentages. The values are changed both in memory and in the preferences, as later steps read
// from either.
void ControladorJuegoVerdades::ReactivandoJuego() {
    engine::Prefs& prefs = engine().prefs();
    completadaCategoria = 0;
    store(prefs, keyCompletado, 0);
    // With nothing presented, the star animations can play again in the new attempt.
    store(prefs, keyPresentaEstrellaCat, 0);
    if (!objetoControlaJuego) {
        findGameController();
    }
    numeroDePreguntaActiva = 0;
    store(prefs, KeyNumeroPreguntaActiva, 0);
    valorCoincideSi = 0;
    store(prefs, keyValorCoincideSi, 0);
    answers_.clear();
    // The emptied marks are stored as well; otherwise the next start would load the old answers.
    storeAnswers();
    indiceCoincidenciaCartegoria = 0;
    store(prefs, keyIndiceCategoria, 0.0f);
    valorEstrellas = 0;
    store(prefs, keyEstrellasCat, 0);
    // Rated again from zero percent before the refresh below, which reads the stored stars.
    classifyStars();

    ActualizandoEstrellasGenerales();
    if (auto* game = gameController()) {
        game->ActualizaMarcadorBoton();
    }
    measureCategory();
    NuevaPregunta();
}

void ControladorJuegoVerdades::measureCategory() {
    numeroPanelesTotales = questionCount();
    // The bar's share per question: 8 questions give 0.125, and an empty list gives 0 instead of
    // dividing by zero.
    valorFillCategoria =
        numeroPanelesTotales > 0 ? 1.0f / static_cast<float>(numeroPanelesTotales) : 0.0f;
    showProgress();
}

void ControladorJuegoVerdades::showProgress() {
    if (auto* bar = parts::of<engine::ui::Image>(fillCategoria)) {
        // With a share of 0.125 and index 3 the bar stands at 0.375. The clamp keeps an index past
        // the end from overfilling it.
        bar->fillAmount =
            std::clamp(valorFillCategoria * static_cast<float>(numeroDePreguntaActiva), 0.0f, 1.0f);
    }
}

// --- leaving, sharing, voice

void ControladorJuegoVerdades::EjecutaAtras() {
    ParaPreguntaHablar();
    // When the back control takes the press, closing is left to it.
    if (pressVirtualBack(atrasObjeto.get())) {
        return;
    }
    // Without the back-key controller the panel closes itself, so the game stays playable.
    if (auto* popup = gameObject().getComponentInParent<shell::Popup>()) {
        popup->Close();
    } else {
        // Without a popup around it, the panel removes its own object.
        engine().destroy(gameObject());
    }
}

void ControladorJuegoVerdades::PulsadoCompartir() {
    ParaPreguntaHablar();
}

void ControladorJuegoVerdades::HablaLaPregunta(const std::string& preguntaActiva) {
    // The delayed call carries no argument, so the text waits in this member. A newer question
    // overwrites it.
    preguntaTemporal = preguntaActiva;
    invoke("EmpiezaHablar", kSpeechDelay);
}

void ControladorJuegoVerdades::EmpiezaHablar() {
    // However the panel is being left (back key, a video's virtual back), it has been left.
    const auto* popup = gameObject().getComponentInParent<shell::Popup>();
    // A closing popup can still be active during its animation, so the active state alone would
    // not show that the panel is being left.
    if ((popup && popup->closing()) || !gameObject().activeInHierarchy()) {
        return;
    }
    if (auto* game = gameController()) {
        game->HablaLaPregunta(preguntaTemporal);
    }
}

void ControladorJuegoVerdades::ParaPreguntaHablar() {
    // A question left within its first second must not be spoken after it has gone.
    cancelInvoke("EmpiezaHablar");
    if (auto* game = gameController()) {
        // Stops what is being spoken and also withdraws a question the controller holds back for
        // an ad.
        game->ParaPreguntaVoz();
    }
}

// --- the game controller

ControlaJuego* ControladorJuegoVerdades::gameController() const {
    // A controller assigned to this panel has priority over the shared instance. The result can be
    // null, so callers check it.
    if (auto* own = parts::of<ControlaJuego>(objetoControlaJuego)) {
        return own;
    }
    return ControlaJuego::instance.get();
}

void ControladorJuegoVerdades::findGameController() {
    engine::GameObject* found = engine().findWithTag("CONTROLA_JUEGO");
    if (!found) {
        return;
    }
    objetoControlaJuego = engine::Ref<engine::GameObject>(found);
    if (auto* game = found->getComponent<ControlaJuego>()) {
        // EjecutaAtras uses this object for the virtual back press. It is taken over here just
        // when the controller was looked up by its tag; with a controller already assigned,
        // atrasObjeto keeps its own value.
        atrasObjeto = game->objetoAtrasJuegoActivo;
    }
}

} // namespace party
