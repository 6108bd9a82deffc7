/*
 * Joins one catalogue record to the button and game panel made for it, copying object references,
 * settings, texts and storage keys between their components. wire() drives the other methods in a
 * set order, because the record is also the go-between: early steps store in it the child objects
 * and keys that later steps read back. The round component on the panel may be absent; the steps
 * that need it are then skipped or work with a question count of 0. Stored progress is read and,
 * where needed, corrected through the engine's preferences.
 */
#include "party/CategoriaCableada.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "party/AccionBotonCat.hpp"
#include "party/ClavesCategoria.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/EstadoCategoriaBloq.hpp"
#include "party/ListaPregAl.hpp"
#include "party/ModificaBotonCategoria.hpp"
#include "party/ObjectParts.hpp"
#include "party/cambioTexto.hpp"
#include "platform/Reachability.hpp"
#include "services/AdmobZorvik.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/CambiandoMusicaPanel.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/botonAtrasAndroid.hpp"

#include <array>
#include <string>
#include <typeinfo>
#include <utility>

namespace party {

namespace {

using ResponseText =
    std::pair<std::string ControlaJuego::*, std::string ControladorJuegoVerdades::*>;

// Both components hold the four answer messages in seven languages under their own prefixes.
constexpr std::array<ResponseText, 28> kResponseTexts = {{
    {&ControlaJuego::textoPulSiCoincideEspa, &ControladorJuegoVerdades::textoPulsaSiCoincideEspa},
    {&ControlaJuego::textoPulSiNoCoincideEspa,
     &ControladorJuegoVerdades::textoPulsaSiNoCoincideEspa},
    {&ControlaJuego::textoPulSiCoincideIng, &ControladorJuegoVerdades::textoPulsaSiCoincideIng},
    {&ControlaJuego::textoPulSiNoCoincideIng, &ControladorJuegoVerdades::textoPulsaSiNoCoincideIng},
    {&ControlaJuego::textoPulSiCoincideFr, &ControladorJuegoVerdades::textoPulsaSiCoincideFr},
    {&ControlaJuego::textoPulSiNoCoincideFr, &ControladorJuegoVerdades::textoPulsaSiNoCoincideFr},
    {&ControlaJuego::textoPulSiCoincideAl, &ControladorJuegoVerdades::textoPulsaSiCoincideAl},
    {&ControlaJuego::textoPulSiNoCoincideAl, &ControladorJuegoVerdades::textoPulsaSiNoCoincideAl},
    {&ControlaJuego::textoPulSiCoincideCh, &ControladorJuegoVerdades::textoPulsaSiCoincideCh},
    {&ControlaJuego::textoPulSiNoCoincideCh, &ControladorJuegoVerdades::textoPulsaSiNoCoincideCh},
    {&ControlaJuego::textoPulSiCoincideIt, &ControladorJuegoVerdades::textoPulsaSiCoincideIt},
    {&ControlaJuego::textoPulSiNoCoincideIt, &ControladorJuegoVerdades::textoPulsaSiNoCoincideIt},
    {&ControlaJuego::textoPulSiCoincidePr, &ControladorJuegoVerdades::textoPulsaSiCoincidePr},
    {&ControlaJuego::textoPulSiNoCoincidePr, &ControladorJuegoVerdades::textoPulsaSiNoCoincidePr},
    {&ControlaJuego::textoPulNoCoincideEspa, &ControladorJuegoVerdades::textoPulsaNoCoincideEspa},
    {&ControlaJuego::textoPulNoNoCoincideEspa,
     &ControladorJuegoVerdades::textoPulsaNoNoCoincideEspa},
    {&ControlaJuego::textoPulNoCoincideIng, &ControladorJuegoVerdades::textoPulsaNoCoincideIng},
    {&ControlaJuego::textoPulNoNoCoincideIng, &ControladorJuegoVerdades::textoPulsaNoNoCoincideIng},
    {&ControlaJuego::textoPulNoCoincideFr, &ControladorJuegoVerdades::textoPulsaNoCoincideFr},
    {&ControlaJuego::textoPulNoNoCoincideFr, &ControladorJuegoVerdades::textoPulsaNoNoCoincideFr},
    {&ControlaJuego::textoPulNoCoincideAl, &ControladorJuegoVerdades::textoPulsaNoCoincideAl},
    {&ControlaJuego::textoPulNoNoCoincideAl, &ControladorJuegoVerdades::textoPulsaNoNoCoincideAl},
    {&ControlaJuego::textoPulNoCoincideCh, &ControladorJuegoVerdades::textoPulsaNoCoincideCh},
    {&ControlaJuego::textoPulNoNoCoincideCh, &ControladorJuegoVerdades::textoPulsaNoNoCoincideCh},
    {&ControlaJuego::textoPulNoCoincideIt, &ControladorJuegoVerdades::textoPulsaNoCoincideIt},
    {&ControlaJuego::textoPulNoNoCoincideIt, &ControladorJuegoVerdades::textoPulsaNoNoCoincideIt},
    {&ControlaJuego::textoPulNoCoincidePr, &ControladorJuegoVerdades::textoPulsaNoCoincidePr},
    {&ControlaJuego::textoPulNoNoCoincidePr, &ControladorJuegoVerdades::textoPulsaNoNoCoincidePr},
}};

// Does nothing when the reference is empty or the object has no cambioTexto. The parameter is a
// reference to an array of exactly seven strings, so a list of another length does not compile.
void setLocalised(const engine::Ref<engine::GameObject>& object, const std::string (&variants)[7]) {
    engine::GameObject* o = object.get();
    if (auto* text = o ? o->getComponent<cambioTexto>() : nullptr) {
        text->setVariants(variants);
    }
}

// A category's panel closes with the back key as a third-level popup; a main-menu game's as a
// first-level one. The back-key controller plays the game controller's back sound.
void registerForBack(engine::GameObject& panel, const ItemCategoria& record,
                     const ControlaJuego& game) {
    // The reference may be empty. The back sound is then left alone, but the panel's exit
    // component is still set up below.
    engine::GameObject* controller = game.objetoAtrasJuegoActivo.get();
    if (auto* back = controller ? controller->getComponent<shell::botonAtrasAndroid>() : nullptr) {
        back->setBackSound(game.audioAtrasEscape);
    }
    auto* exit = panel.getComponent<shell::AsignaPanelSalir>();
    if (!exit) {
        return;
    }
    // This stores null when there is no back controller, replacing whatever the panel held before.
    exit->objAtrasAndroid = controller;
    exit->esPoliticaInicio = false;
    exit->esSecundario = false;
    // All three level flags are written each time, so none keeps an earlier value. A CATEGORIA
    // entry ends with only the third-level flag set, and another kind of entry with none of them.
    exit->esTerciario = record.elBotonEs == BOTON_DE::CATEGORIA;
}

} // namespace

// Looks a component up and logs a warning when it is missing, naming the object, the record's key
// and the component type. It can return null, so each caller has to test the result. paint(),
// handKeys() and startUnlocked() look up the button's components directly, which avoids a second
// warning for those wireButtonParts() has already reported.
template <class T>
T* CategoriaCableada::part(engine::GameObject& object, const char* what) const {
    T* found = object.getComponent<T>();
    if (!found) {
        controller_.engine().log().warning("ControlaJuego: the " + std::string(what) + " of \"" +
                                           record_.KeyCateBoton + "\" has no " +
                                           engine::demangledTypeName(typeid(T).name()));
    }
    return found;
}

// The order matters. wireRoundParts() must come before paint() and localise(), which use the panel
// objects it stores in the record. loadQuestions() and handKeys() must come before
// reopenIfNotPassed(), which needs the question count and the derived keys.
void CategoriaCableada::wire() {
    record_.botonCategoria = &button_;
    record_.popupJuegoCategoria = &panel_;
    wireOpener();
    wireButtonParts();
    // This is null when the panel lacks the component. Every later use is either guarded or goes
    // to a method that accepts null.
    auto* round = part<ControladorJuegoVerdades>(panel_, "game panel");
    if (round) {
        wireRoundParts(*round);
        loadQuestions(*round);
        // Each pair names a field of the controller and its counterpart in the round, so one loop
        // copies all the answer messages. A new message needs only a new pair in the table.
        for (const auto& [from, to] : kResponseTexts) {
            (*round).*to = controller_.*from;
        }
    }
    paint();
    panel_.setActive(false);
    wireMusic();
    handKeys(round);
    reopenIfNotPassed(round);
    controller_.ActualizaNumeroTotalCategorias();
    if (round) {
        // The record got this object from the round itself in wireRoundParts(), so that call has
        // to come first.
        round->porcientoGanador = record_.coincidendiaPanelGanador;
    }
    startUnlocked();
    if (round) {
        handSettings(*round);
    }
    registerForBack(panel_, record_, controller_);
    localise();
    // Without a round component the progress is shown against 0 questions.
    controller_.showProgress(record_, round ? static_cast<int>(round->preguntas.size()) : 0);
    // The button is activated last, once its texts, keys and progress are in place.
    button_.setActive(true);
}

// The opener gets two popups: this entry's own panel, and the unlock object that the controller
// supplies to every button it wires.
void CategoriaCableada::wireOpener() {
    if (auto* opener = part<shell::PopupOpener>(button_, "button")) {
        opener->popupPrefabWin = &panel_;
        opener->popupPrefab = controller_.ObjetoDesbloqueaVidCat;
    }
}

// The panel's music comes from the record and the menu's from the controller, so the component
// holds both tracks.
void CategoriaCableada::wireMusic() {
    if (auto* music = part<shell::CambiandoMusicaPanel>(panel_, "game panel")) {
        music->objetoMusicaMenu = controller_.contenedorMusicMenu;
        music->musicaPanel = record_.musicaQueSuenaEnPanel;
        music->musicaMenu = controller_.musicaQueSuenaEnMenu;
    }
}

// Data goes both ways here: the components receive the controller's objects and sounds, while the
// record takes the title, explanation, number and fill objects from the button. localise() later
// writes into the first two. If ModificaBotonCategoria is missing, the record keeps the references
// it had.
void CategoriaCableada::wireButtonParts() {
    if (auto* look = part<ModificaBotonCategoria>(button_, "button")) {
        look->objetoSonidosPadre = controller_.objetoSonidos;
        record_.objetoTituloCategoria = look->objetoTitBoton;
        record_.objetoExplicaCat = look->objetoExpliBoton;
        record_.objetoNumPregu = look->objetoNumBoton;
        record_.fillCategoria = look->objetoFillCatBoton;
    }
    if (auto* state = part<EstadoCategoriaBloq>(button_, "button")) {
        state->contJu = &controller_.gameObject();
        state->BotAt = controller_.objetoAtrasJuegoActivo;
        // Anything but JUEGO_INICIO counts as a category here, whereas registerForBack() and
        // localise() test for CATEGORIA itself. A new kind of entry would have to be considered in
        // all three places.
        state->tipoBot = record_.elBotonEs == BOTON_DE::JUEGO_INICIO ? BOTON_ES::B_INICIO
                                                                     : BOTON_ES::B_CATEGORIA;
        state->objetoDesbloquea = controller_.objetoRecompensaVideo;
        state->objetoAdmobZorvikVideo = controller_.obAdmZorvik;
    }
    if (auto* action = part<AccionBotonCat>(button_, "button")) {
        action->objetoSonidosGenerales = controller_.objetoSonidos;
        action->sonidoBotonMaster = record_.sonidoBotonEspecial;
    }
}

// Copies from the panel into the record, the opposite way to handSettings(). paint() colours the
// frame and background stored here, and localise() fills the two title objects.
void CategoriaCableada::wireRoundParts(ControladorJuegoVerdades& round) {
    record_.categoriaPanelGanador = round.objetoCatPanGan;
    record_.coincidendiaPanelGanador = round.objetoCoinPanGan;
    record_.marcoCategoriaPanel = round.objetoMarcoCat;
    record_.objetoTituloPanelJuego = round.objetoPopTituloCat;
    record_.fondoCategoriaJuego = round.objetoPopFondoCat;
}

// Replaces the round's questions with those of the record's question list. Without a list object
// or its loader the questions are cleared, so none that the panel already held can remain.
void CategoriaCableada::loadQuestions(ControladorJuegoVerdades& round) {
    engine::GameObject* holder = record_.listadoDePreguntasPrefab.get();
    auto* loader = holder ? part<ListaPregAl>(*holder, "question list") : nullptr;
    if (!loader) {
        round.preguntas.clear();
        return;
    }
    // The source is chosen once, by whether the network can be reached at the moment of wiring.
    if (platform::reachableNow(controller_.engine().services())) {
        loader->SetUpQuestionsRemote();
    } else {
        loader->SetUpQuestionsLocal();
    }
    // The result is read as soon as the set-up call returns, and a null result becomes an empty
    // list. Wiring goes on with an empty list after the warning below.
    round.preguntas = loader->preguntasNuevas ? *loader->preguntasNuevas : QuestionList{};
    if (round.preguntas.empty()) {
        controller_.engine().log().warning("ControlaJuego: category \"" + record_.KeyCateBoton +
                                           "\" has no questions");
    }
}

void CategoriaCableada::paint() {
    auto* buttonImage = button_.getComponent<engine::ui::Image>();
    // cambiarColor governs only the button. The panel's background and frame further down take the
    // record's colour whatever the flag says.
    if (record_.cambiarColor && buttonImage) {
        buttonImage->color = record_.colorBotonCat;
    }
    auto* look = button_.getComponent<ModificaBotonCategoria>();
    if (engine::ui::Image* icon =
            look ? parts::of<engine::ui::Image>(look->objetoIconoBoton) : nullptr) {
        icon->sprite = record_.iconoBotonCat;
    }
    // Either entry may be null, for instance when the panel had no round component to supply the
    // objects, hence the test inside the loop.
    for (engine::ui::Image* image : {parts::of<engine::ui::Image>(record_.fondoCategoriaJuego),
                                     parts::of<engine::ui::Image>(record_.marcoCategoriaPanel)}) {
        if (image) {
            image->color = record_.colorBotonCat;
        }
    }
}

// Derives the category's storage keys from its base key and gives the round the same strings, so
// that both address the same stored values. With the base "X" the completed mark is kept under
// "X_COMPLETADO". Changing a category's base key therefore cuts it off from the progress already
// stored.
void CategoriaCableada::handKeys(ControladorJuegoVerdades* round) {
    const std::string& base = record_.KeyCateBoton;
    if (auto* state = button_.getComponent<EstadoCategoriaBloq>()) {
        state->keyCategoriaBoton = base;
    }
    record_.KeyCatePregActiva = claves::pregActiva(base);
    record_.keyValorCoinSi = claves::valorCoincide(base);
    record_.keyEstrellas = claves::estrellas(base);
    record_.keyPresentaEstrellas = claves::presentaEstrellas(base);
    record_.keyIndiceCat = claves::indiceCategoria(base);
    record_.keyComplet = claves::completado(base);
    // The record's keys are filled in before this return because reopenIfNotPassed() reads them
    // even when there is no round.
    if (!round) {
        return;
    }
    round->KeyTituloCategoria = base;
    round->KeyNumeroPreguntaActiva = record_.KeyCatePregActiva;
    round->keyValorCoincideSi = record_.keyValorCoinSi;
    round->keyEstrellasCat = record_.keyEstrellas;
    round->keyPresentaEstrellaCat = record_.keyPresentaEstrellas;
    round->keyIndiceCategoria = record_.keyIndiceCat;
    round->keyCompletado = record_.keyComplet;
}

// A category marked completed before all of its questions were passed (an empty list once did
// that) is open again: completed means every question passed, and there is at least one.
void CategoriaCableada::reopenIfNotPassed(const ControladorJuegoVerdades* round) {
    engine::Prefs& prefs = controller_.engine().prefs();
    const std::string& key = record_.keyComplet;
    // A key that was never stored reads as 0, so a category that is not marked completed leaves
    // here.
    if (prefs.getInt(key, 0) != 1) {
        return;
    }
    const int count = round ? static_cast<int>(round->preguntas.size()) : 0;
    const int passed = prefs.getInt(record_.KeyCatePregActiva, 0);
    // With 20 questions, 20 passed keeps the mark and 19 removes it. The count must be tested as
    // well, since 0 passed of 0 questions would otherwise satisfy the comparison. A missing round
    // also counts as 0 questions.
    if (count > 0 && passed >= count) {
        return;
    }
    controller_.engine().log().warning("ControlaJuego: category \"" + record_.KeyCateBoton +
                                       "\" was marked completed with " + std::to_string(passed) +
                                       " of " + std::to_string(count) +
                                       " questions passed; it is open again");
    // Only the completed mark is reset. The number of questions passed stays stored.
    prefs.setInt(key, 0);
}

void CategoriaCableada::startUnlocked() {
    auto* state = button_.getComponent<EstadoCategoriaBloq>();
    if (record_.empiezaDesbloqueado) {
        engine::Prefs& prefs = controller_.engine().prefs();
        // The unlocked value is written only when nothing is stored under the key, so a value
        // already there is kept.
        if (!prefs.has(record_.KeyCateBoton)) {
            prefs.setInt(record_.KeyCateBoton, 1);
        }
        if (state) {
            state->estadoBoton = EstadoCategoriaBloq::kShowUnlocked;
        }
    }
    // Set for both kinds of entry, so one that does not start unlocked gets an explicit false.
    if (state) {
        state->esteBotonNoRecompensa = record_.empiezaDesbloqueado;
    }
}

// The sounds, the four value ranges and the three star thresholds come from the controller and not
// from the record, so categories wired by the same controller share them.
void CategoriaCableada::handSettings(ControladorJuegoVerdades& round) {
    round.sonidoPanel = controller_.audioAparecePanel;
    round.sonidoGanador = controller_.audioPanelTermina;
    round.valorUnoMax = controller_.valorUnoMaxGen;
    round.valorUnoMin = controller_.valorUnoMinGen;
    round.valorDosMax = controller_.valorDosMaxGen;
    round.valorDosMin = controller_.valorDosMinGen;
    round.valorTresMax = controller_.valorTresMaxGen;
    round.valorTresMin = controller_.valorTresMinGen;
    round.valorCuatroMax = controller_.valorCuatroMaxGen;
    round.valorCuatroMin = controller_.valorCuatroMinGen;
    round.valorMinEstrella1 = controller_.valorMinimoEstrella1;
    round.valorMinEstrella2 = controller_.valorMinimoEstrella2;
    round.valorMinEstrella3 = controller_.valorMinimoEstrella3;
}

void CategoriaCableada::localise() {
    // Both arrays list Spanish, English, French, German, Chinese, Italian and Portuguese in that
    // order. The variants are handed on by position alone, so the two lists must stay in step with
    // what cambioTexto expects.
    const ItemCategoria& r = record_;
    const std::string titles[7] = {r.textoTituloCategoriaSpain,    r.textoTituloCategoriaIngles,
                                   r.textoTituloCategoriaFrances,  r.textoTituloCategoriaAleman,
                                   r.textoTituloCategoriaChino,    r.textoTituloCategoriaItaliano,
                                   r.textoTituloCategoriaPortugues};
    const std::string explanations[7] = {r.textoExplicaCatSpain,    r.textoExplicaCatIngles,
                                         r.textoExplicaCatFrances,  r.textoExplicaCatAleman,
                                         r.textoExplicaCatChino,    r.textoExplicaCatItaliano,
                                         r.textoExplicaCatPortugues};
    // A main-menu entry keeps the title its template shows.
    if (r.elBotonEs == BOTON_DE::CATEGORIA) {
        setLocalised(r.objetoTituloCategoria, titles);
    }
    // The explanation and the panel's two titles are set for main-menu entries too; only the
    // button's title is excepted.
    setLocalised(r.objetoExplicaCat, explanations);
    setLocalised(r.categoriaPanelGanador, titles);
    setLocalised(r.objetoTituloPanelJuego, titles);
}

} // namespace party
