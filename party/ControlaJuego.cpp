/*
 * Builds a button and a question panel for each category record, redraws their counters, bars and
 * stars, and switches between the menu and the category screen. awake claims the single instance;
 * start then prepares the voice, the catalogue and its layout, while update watches for a changed
 * language and for remote values. The preferences are the shared state: rounds write their
 * progress there and call back here to have the buttons redrawn from it. A screen change takes two
 * steps, one that closes the old screen and a delayed one that opens the new. Speech holds at most
 * one waiting question while a full-screen ad shows.
 */
#include "party/ControlaJuego.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Singleton.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "party/CategoriaCableada.hpp"
#include "party/ClavesCategoria.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/Idiomas.hpp"
#include "party/ModificaBotonCategoria.hpp"
#include "party/ObjectParts.hpp"
#include "platform/TextToSpeech.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/RemoteConfigMain.hpp"

#include <algorithm>
#include <string>

namespace party {

namespace {

constexpr float kSpeechVolume = 1.0f;
constexpr float kSpeechRate = 0.5f;
constexpr float kSpeechPitch = 1.0f;
// The ad is polled, so its end is noticed up to a quarter of a second late: a waiting question is
// read roughly 1.0 to 1.25 seconds after the ad has gone.
constexpr double kAdCheckInterval = 0.25;
// After the ad, the question is read as when its panel opens: a second after it shows.
constexpr double kSpeechDelayAfterAd = 1.0;

// Without an ad service this is false, and questions are read at once.
bool fullScreenAdOnScreen() {
    const services::AdmobZorvik* ads = services::AdmobZorvik::instance.get();
    return ads && ads->fullScreenAdOnScreen();
}
constexpr double kScreenChangeSeconds = 0.5;
// Keeps a sliver of the completed bar visible while nothing is completed.
constexpr float kEmptyCompletedFill = 0.023f;

// Closes `leaving` when it is open; the "Close" animation takes it away.
void closeScreen(const engine::Ref<engine::GameObject>& leaving) {
    // A screen in another state than "Open" is left alone, so a repeated press does not restart
    // its closing animation.
    engine::ui::Animator* animator = parts::of<engine::ui::Animator>(leaving);
    if (animator && animator->isInState("Open")) {
        animator->play("Close");
    }
}

void openScreen(const engine::Ref<engine::GameObject>& arriving) {
    // The object is shown first; the animation is needed just for a screen left in "Close" by an
    // earlier closeScreen.
    parts::setShown(arriving, true);
    engine::ui::Animator* animator = parts::of<engine::ui::Animator>(arriving);
    if (animator && animator->isInState("Close")) {
        animator->play("Open");
    }
}

} // namespace

// The delayed calls below name their targets by these same strings, so renaming an entry means
// changing each invoke, cancelInvoke and isInvoking that uses it.
void ControlaJuego::declareOperations(engine::OperationTable& table) {
    table.add("ConfiguraPreguntas", &ControlaJuego::ConfiguraPreguntas);
    table.add("ActualizaNumeroTotalCategorias", &ControlaJuego::ActualizaNumeroTotalCategorias);
    table.add("ConfiguraPanelContentCat", &ControlaJuego::ConfiguraPanelContentCat);
    table.add("ActualizaMarcadorBoton", &ControlaJuego::ActualizaMarcadorBoton);
    table.add("ActualizandoEstrellasBoton", &ControlaJuego::ActualizandoEstrellasBoton);
    table.add("MostrandoCategorias", &ControlaJuego::MostrandoCategorias);
    table.add("ApareceCategorias", &ControlaJuego::ApareceCategorias);
    table.add("MostrandoMenuPrincipal", &ControlaJuego::MostrandoMenuPrincipal);
    table.add("ApareceMenuPrincipal", &ControlaJuego::ApareceMenuPrincipal);
    table.add("ActivarVoz", &ControlaJuego::ActivarVoz);
    table.add("DesactivarVoz", &ControlaJuego::DesactivarVoz);
    table.add("ParaPreguntaVoz", &ControlaJuego::ParaPreguntaVoz);
    table.add("EsperaFinAnuncio", &ControlaJuego::EsperaFinAnuncio);
    table.add("HablaPreguntaEnEspera", &ControlaJuego::HablaPreguntaEnEspera);
    table.add("CompruebaLenguaje", &ControlaJuego::CompruebaLenguaje);
}

void ControlaJuego::awake() {
    // A controller whose scene was unloaded has no catalogue left to show: the controller of the
    // scene loaded now takes over instead of destroying itself.
    ControlaJuego* previous = instance.get();
    if (previous && previous != this && !previous->contentPanelCat) {
        engine().destroy(previous->gameObject());
        // The old controller's destruction may still be pending here, so the reference is emptied
        // by hand; otherwise the claim below would find the instance taken.
        instance = nullptr;
    }
    engine::claimSingleton(*this, instance);
    // Every start begins with the voice on; the switch control turns it off for the run.
    engine().prefs().setInt("Hablar", 1);
    activarTextoHablado = true;
}

void ControlaJuego::start() {
    if (!isInstance()) {
        return; // a later copy, destroyed at the end of this frame
    }
    indexIdioma = idiomas::stored(engine().prefs());
    // The remote values may not have arrived yet. update reads the list once more when they have.
    readCrossPromotion();
    CompruebaLenguaje();
    ConfiguraPreguntas();
    ConfiguraPanelContentCat();
}

void ControlaJuego::update() {
    if (!isInstance()) {
        return;
    }
    int stored = idiomas::stored(engine().prefs());
    if (indexIdioma != stored) {
        // CompruebaLenguaje records the index even when it is out of range, so a changed setting
        // sets up the voice once and not on every frame.
        CompruebaLenguaje();
        indexIdioma = stored;
    }
    services::RemoteConfigMain* holder = services::RemoteConfigMain::instance.get();
    // updateOnlyOne works as a latch: the first frame that finds the values present parses the
    // list and ends this check for the run.
    if (updateOnlyOne && holder && holder->updateValues) {
        readCrossPromotion();
        updateOnlyOne = false;
    }
}

void ControlaJuego::onApplicationQuit() {
    if (platform::TextToSpeech* tts = voice()) {
        tts->shutdown();
    }
}

void ControlaJuego::readCrossPromotion() {
    services::RemoteConfigMain* holder = services::RemoteConfigMain::instance.get();
    item = holder ? promo::CrossPromoItem::fromJson(holder->moreGames, engine().log())
                  : promo::CrossPromoItem{};
    // Set even when there was no configuration to read, so listaCrossPromo then hands out an empty
    // list instead of null.
    crossPromotionRead_ = true;
}

// --- the catalogue

void ControlaJuego::ConfiguraPreguntas() {
    parts::setShown(objetoJuegoInicio, true);
    parts::setShown(objetoJuegoCategoria, false);
    // Gives the label a valid text, such as "0/8", even if the return below leaves the catalogue
    // unbuilt.
    showCompletedCount(0);

    engine::GameObject* buttonTemplate = prefabBotonCategoria.get();
    engine::GameObject* panelTemplate = prefabJuegoPop.get();
    engine::GameObject* buttons = contentPanelCat.get();
    engine::GameObject* panels = contentCatPopus.get();
    if (!buttonTemplate || !panelTemplate || !buttons || !panels) {
        engine().log().warning("ControlaJuego: button or panel template or container missing, "
                               "no categories built");
        return;
    }
    std::vector<CategoriaCableada> built;
    built.reserve(categoriaDatos.size());
    // Button i and panel i belong to record i. The whole set is created before the wiring pass
    // starts.
    for (std::size_t i = 0; i < categoriaDatos.size(); ++i) {
        engine::GameObject& button = engine().instantiate(*buttonTemplate, buttons);
        engine::GameObject& panel = engine().instantiate(*panelTemplate, panels);
        built.push_back(CategoriaCableada{*this, categoriaDatos[i], button, panel});
    }

    engine::Prefs& prefs = engine().prefs();
    if (!prefs.has(keyNumeroDeCategoriasCompletadas)) {
        prefs.setInt(keyNumeroDeCategoriasCompletadas, 0);
    }
    // Whatever the counter holds after the wiring is what gets stored, so a leftover from an
    // earlier count must not remain in it.
    valorNumeroDeCategoriasCompletedas = 0;
    for (CategoriaCableada& category : built) {
        category.wire();
    }
    prefs.setInt(keyNumeroDeCategoriasCompletadas, valorNumeroDeCategoriasCompletedas);
    // Comes after the wiring because questionCount reaches each round through the panel reference
    // in its record.
    ActualizaMarcadorBoton();
}

// Progress towards the goal, "1/8": how many are completed out of how many there are.
void ControlaJuego::showCompletedCount(std::int32_t completed) {
    parts::setText(marcadorCantCategor,
                   std::to_string(completed) + "/" + std::to_string(categoriaDatos.size()));
}

// Counts again from the per-category flags instead of adding one, so a category that reports its
// completion twice still counts once.
void ControlaJuego::ActualizaNumeroTotalCategorias() {
    engine::Prefs& prefs = engine().prefs();
    valorNumeroDeCategoriasCompletedas = 0;
    prefs.setInt(keyNumeroDeCategoriasCompletadas, 0);
    for (const ItemCategoria& record : categoriaDatos) {
        if (prefs.getInt(claves::completado(record.KeyCateBoton), 0) == 1) {
            ++valorNumeroDeCategoriasCompletedas;
        }
    }
    prefs.setInt(keyNumeroDeCategoriasCompletadas, valorNumeroDeCategoriasCompletedas);
    showCompletedCount(valorNumeroDeCategoriasCompletedas);
    // With 2 of 8 completed this is 2 * 100 / 8 / 100 = 0.25. The empty case avoids a division by
    // zero.
    float fill = categoriaDatos.empty()
                     ? 0.0f
                     : static_cast<float>(valorNumeroDeCategoriasCompletedas) * 100.0f /
                           static_cast<float>(categoriaDatos.size()) / 100.0f;
    // An empty catalogue ends up here too, as its count is zero, and shows the same sliver.
    if (prefs.getInt(keyNumeroDeCategoriasCompletadas, 0) == 0) {
        fill = kEmptyCompletedFill;
    }
    parts::setFill(objetoFillTotalCategorias, fill);
}

void ControlaJuego::ConfiguraPanelContentCat() {
    engine::GameObject* container = contentPanelCat.get();
    if (!container) {
        return;
    }
    // Each opening of the category screen passes through here, so a list that was scrolled returns
    // to its starting height.
    container->transform().localPosition = {0, posicionY, 0};
    auto* grid = container->getComponent<engine::ui::GridLayoutGroup>();
    if (!grid) {
        engine().log().warning("ControlaJuego: the button container has no GridLayoutGroup");
        return;
    }
    int columns = numeroColumnasContent1;
    // A column count of zero would divide by zero in the row calculation.
    if (columns < 1) {
        engine().log().warning("ControlaJuego: numeroColumnasContent1 below 1, counted as 1");
        columns = 1;
    }
    // Whole rows: an odd count (a player's pack added) would cut the last row in half.
    const std::size_t rows = (categoriaDatos.size() + static_cast<std::size_t>(columns) - 1) /
                             static_cast<std::size_t>(columns);
    // Nine categories in two columns give (9 + 2 - 1) / 2 = 5 rows; with cells 100 high and a
    // spacing of 10 the container becomes 550 high. The spacing is counted for the last row as
    // well.
    valorContentPanel = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows);
    container->rect().sizeDelta.y = valorContentPanel;
}

// The index is not checked, so it must lie within categoriaDatos. A record without a panel, or a
// panel without a round, counts as zero questions.
int ControlaJuego::questionCount(std::size_t index) const {
    engine::GameObject* panel = categoriaDatos[index].popupJuegoCategoria.get();
    auto* round = panel ? panel->getComponent<ControladorJuegoVerdades>() : nullptr;
    return round ? static_cast<int>(round->preguntas.size()) : 0;
}

// With 12 questions and a stored position of 3 the button reads "3/12" and its bar is a quarter
// full; a stored 15 is cut to "12/12" and a full bar.
void ControlaJuego::showProgress(const ItemCategoria& record, int count) const {
    // A stored position past the list (a shorter list than when it was played) reads as done.
    const int passed = std::clamp(
        engine().prefs().getInt(claves::pregActiva(record.KeyCateBoton), 0), 0, std::max(count, 0));
    parts::setText(record.objetoNumPregu, std::to_string(passed) + "/" + std::to_string(count));
    // No questions (a missing text) leaves the bar empty rather than dividing by zero.
    parts::setFill(record.fillCategoria,
                   count > 0 ? (1.0f / static_cast<float>(count)) * static_cast<float>(passed)
                             : 0.0f);
}

// Redraws the whole catalogue from the preferences, so a round must store its new values before it
// calls this.
void ControlaJuego::ActualizaMarcadorBoton() {
    for (std::size_t i = 0; i < categoriaDatos.size(); ++i) {
        showProgress(categoriaDatos[i], questionCount(i));
    }
    ActualizandoEstrellasBoton();
}

void ControlaJuego::ActualizandoEstrellasBoton() {
    for (ItemCategoria& record : categoriaDatos) {
        // The record gets its star count even if its button is missing and the colouring below is
        // skipped.
        record.valorEstrellasCategoriaActiva =
            engine().prefs().getInt(claves::estrellas(record.KeyCateBoton), 0);
        engine::GameObject* button = record.botonCategoria.get();
        auto* parts = button ? button->getComponent<ModificaBotonCategoria>() : nullptr;
        if (!parts) {
            continue;
        }
        // The local pointer shares its name with the namespace. Before "::" the language ignores
        // variables, so parts::of still finds the function.
        colourStars(record.valorEstrellasCategoriaActiva,
                    parts::of<engine::ui::Image>(parts->objetoEstrella1),
                    parts::of<engine::ui::Image>(parts->objetoEstrella2),
                    parts::of<engine::ui::Image>(parts->objetoEstrella3));
    }
}

void ControlaJuego::colourStars(int stars, engine::ui::Image* star1, engine::ui::Image* star2,
                                engine::ui::Image* star3) const {
    if (stars < 0 || stars > 3) {
        return;
    }
    engine::ui::Image* images[] = {star1, star2, star3};
    for (int i = 0; i < 3; ++i) {
        if (images[i]) {
            // Two stars light images 0 and 1 and leave image 2 in the inactive colour.
            images[i]->color = i < stars ? colorEstrellaActiva : colorEstrellaDesactiva;
        }
    }
}

// --- screens

void ControlaJuego::MostrandoCategorias() {
    closeScreen(objetoJuegoInicio);
    // The delay gives the "Close" animation time to run before the next screen appears.
    invoke("ApareceCategorias", kScreenChangeSeconds);
}

void ControlaJuego::ApareceCategorias() {
    // Sized and repositioned before it is shown, so the list does not jump in view.
    ConfiguraPanelContentCat();
    openScreen(objetoJuegoCategoria);
    playMenuMusic(musicaQueSuenaCat);
}

void ControlaJuego::MostrandoMenuPrincipal() {
    stopSpeech();
    closeScreen(objetoJuegoCategoria);
    invoke("ApareceMenuPrincipal", kScreenChangeSeconds);
}

void ControlaJuego::ApareceMenuPrincipal() {
    openScreen(objetoJuegoInicio);
    engine::GameObject* menu = objetoJuegoInicio.get();
    auto* source = menu ? menu->getComponent<engine::audio::AudioSource>() : nullptr;
    if (source && audioApareceMenu) {
        source->playOneShot(audioApareceMenu);
    }
    playMenuMusic(musicaQueSuenaEnMenu);
}

void ControlaJuego::playMenuMusic(const engine::audio::ClipPtr& clip) {
    engine::GameObject* holder = contenedorMusicMenu.get();
    auto* music = holder ? holder->getComponent<engine::audio::AudioSource>() : nullptr;
    if (!music) {
        return;
    }
    // Assigned before play, which starts the clip the source holds at that moment.
    music->clip = clip;
    music->play();
}

// --- voice

platform::TextToSpeech* ControlaJuego::voice() const {
    // Null where no speech service is registered; the callers check for it, and the game then runs
    // silently.
    return engine().services().get<platform::TextToSpeech>();
}

void ControlaJuego::stopSpeech() {
    if (platform::TextToSpeech* tts = voice()) {
        tts->stop();
    }
}

void ControlaJuego::ActivarVoz() {
    // Nothing is read at this point: the voice is heard from the next request on.
    activarTextoHablado = true;
}

void ControlaJuego::DesactivarVoz() {
    // A question waiting for an ad is not cancelled here. It is dropped by the check in
    // HablaLaPregunta if the voice is still off when its turn comes.
    activarTextoHablado = false;
    stopSpeech();
}

void ControlaJuego::HablaLaPregunta(const std::string& preguntaActiva) {
    if (!activarTextoHablado) {
        return;
    }
    // The newest request replaces one that was waiting.
    esperaAnuncio_ = false;
    // A reading left over from the earlier wait would otherwise fire too soon if this question has
    // to wait for an ad as well.
    cancelInvoke("HablaPreguntaEnEspera");
    if (fullScreenAdOnScreen()) {
        esperaAnuncio_ = true;
        preguntaEnEspera_ = preguntaActiva;
        // A check that is already scheduled picks up the new text. Starting a second one would
        // poll twice and schedule two readings.
        if (!isInvoking("EsperaFinAnuncio")) {
            invoke("EsperaFinAnuncio", kAdCheckInterval);
        }
        return;
    }
    if (platform::TextToSpeech* tts = voice()) {
        // Cuts off the question still being read, so the new one does not follow on from it.
        tts->stop();
        tts->speak(preguntaActiva, kSpeechVolume, kSpeechRate, kSpeechPitch);
    }
}

void ControlaJuego::EsperaFinAnuncio() {
    // A cleared flag ends the chain of checks: nothing is scheduled again.
    if (!esperaAnuncio_) {
        return;
    }
    if (fullScreenAdOnScreen()) {
        invoke("EsperaFinAnuncio", kAdCheckInterval);
    } else {
        // The flag stays set during this delay, so ParaPreguntaVoz can still withdraw the
        // question.
        invoke("HablaPreguntaEnEspera", kSpeechDelayAfterAd);
    }
}

void ControlaJuego::HablaPreguntaEnEspera() {
    if (esperaAnuncio_) {
        // Goes through the full request again, so an ad opened during the delay makes the question
        // wait once more. The argument is the waiting text itself; storing it again is a
        // self-assignment, which std::string permits.
        HablaLaPregunta(preguntaEnEspera_);
    }
}

void ControlaJuego::ParaPreguntaVoz() {
    esperaAnuncio_ = false;
    cancelInvoke("EsperaFinAnuncio");
    cancelInvoke("HablaPreguntaEnEspera");
    // With the voice off there is nothing to stop, since DesactivarVoz already did so.
    if (activarTextoHablado) {
        stopSpeech();
    }
}

void ControlaJuego::CompruebaLenguaje() {
    int language = idiomas::stored(engine().prefs());
    // An index outside 0 to kCount - 1 has no voice locale, so speech keeps the one it had.
    if (language >= 0 && language < idiomas::kCount) {
        if (platform::TextToSpeech* tts = voice()) {
            tts->initialise(idiomas::voiceLocale(language));
        }
    }
    indexIdioma = language;
}

} // namespace party
