/*
 * Builds a playable round of one category in a test engine and gives tests the means to drive and
 * inspect it. RoundParts wires the panel and its question template; RoundTest puts them in a scene
 * with recording audio and voice, tagged helper objects and, if wanted, the game controller. A
 * test calls build() first, then writes prefs or changes the template, and then opens a copy,
 * which starts from both. From there answer() and next() advance the test clock, and the reading
 * helpers look at the open copy, the stored prefs and the recorded clips.
 */
#pragma once

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/ActualizaEstadisticas.hpp"
#include "party/ConfiguraPregunta.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/ModificadorPregunta.hpp"
#include "party/cambioTexto.hpp"
#include "platform/TextToSpeech.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace roundtest {

using engine::GameObject;
using party::ControladorJuegoVerdades;
using party::ModificadorPregunta;

// Reports success and is never speaking, and keeps stops and spoken texts in one list, so that a
// test can check their order as well as their content. The three numbers given with a text are not
// kept.
class RecordingVoice : public platform::TextToSpeech {
public:
    bool initialise(std::string_view) override { return true; }
    bool speaking() const override { return false; }
    void stop() override { calls.push_back("stop"); }
    void speak(std::string_view text, float, float, float) override {
        calls.push_back("speak " + std::string(text));
    }
    void shutdown() override {}
    std::vector<std::string> calls;
};

inline const engine::Color kMajority{0, 0.8f, 0, 1};
inline const engine::Color kMinority{0.8f, 0, 0, 1};
inline const engine::Color kEarned{1, 0.8f, 0, 1};
inline const engine::Color kUnearned{0.3f, 0.3f, 0.3f, 1};

// The parts of a category game panel that the round shows and hides, with a question panel
// template inside its container.
struct RoundParts {
    static constexpr double kWipe = 0.5;

    engine::Engine& e;

    GameObject& ui(const std::string& name, GameObject& parent) {
        return engine::ui::createUiObject(e, name, parent);
    }
    GameObject& text(const std::string& name, GameObject& parent, bool localised = false) {
        GameObject& o = ui(name, parent);
        o.addComponent<engine::ui::Text>("");
        if (localised) {
            o.addComponent<party::cambioTexto>();
        }
        return o;
    }
    // Starts as a full horizontal fill, so a fillAmount other than 1 read later was set by the
    // round or its parts.
    GameObject& image(const std::string& name, GameObject& parent) {
        GameObject& o = ui(name, parent);
        o.addComponent<engine::ui::Image>().setFilled(engine::render::FillMethod::Horizontal, 1);
        return o;
    }
    // playOnAwake is off, so showing the object does not by itself start its source.
    GameObject& quietSource(const std::string& name, GameObject& parent) {
        GameObject& o = ui(name, parent);
        o.addComponent<engine::audio::AudioSource>().playOnAwake = false;
        return o;
    }

    // Builds the card hidden under the container and hands it to the round as prefabPanelPregunta.
    // It is inactive and gets no PANEL_PREGUNTA tag here, so shown() passes over it and finds an
    // active, tagged copy instead.
    void addQuestionTemplate(GameObject& container, ControladorJuegoVerdades& round) {
        GameObject& card = ui("PanelPregunta", container);
        card.setActive(false);
        auto& m = card.addComponent<ModificadorPregunta>();
        m.objetoNumeroDePreguntaActiva = &text("Numero", card);
        m.objetoTextoPregunta = &text("Pregunta", card, true);
        m.fondoPregResul = &ui("FondoResul", card);
        m.fondoEstrellas1 = &ui("FondoEstrellas1", card);
        m.fondoEstrellas2 = &ui("FondoEstrellas2", card);
        m.fondoEstrellas3 = &ui("FondoEstrellas3", card);
        m.padreMensajeSiCoincide = &ui("MensajeSi", card);
        m.padreMensajeNoCoincide = &ui("MensajeNo", card);
        m.panelBotonesSiNo = &ui("BotonesSiNo", card);
        // A child of the Yes/No buttons' panel, so it disappears when that panel is hidden;
        // panelBotonesSiNo must already be set because it is dereferenced here.
        m.botonPreguntaAnterior = &ui("Anterior", *m.panelBotonesSiNo);
        m.botonPlay = &ui("Leer", card);
        GameObject& frame = ui("Marco", card);
        m.panelMarcoRespuestas = &frame;
        auto& bars = frame.addComponent<party::ActualizaEstadisticas>();
        bars.panelActivo = &card;
        bars.fillSi = &image("BarraSi", frame);
        bars.fillNo = &image("BarraNo", frame);
        bars.fillDescubre = &image("Cubre", frame);
        bars.colorSiCoincide = kMajority;
        bars.colorNoCoincide = kMinority;
        bars.SegundosEfecto = static_cast<float>(kWipe);
        m.objResGr = &text("Grande", frame);
        m.objResPeq = &text("Pequeno", frame);
        m.objTextResul = &text("PreguntaResul", frame, true);
        m.objetoTextoRespuesta = &text("Respuesta", frame, true);
        round.prefabPanelPregunta = &card;
    }

    // A finish-screen percentage already set (the catalogue's) is kept.
    void addTo(GameObject& panel, ControladorJuegoVerdades& r) {
        r.objetoLoadingGame = &ui("Cargando", panel);
        r.panelContenedor = &ui("Contenedor", panel);
        addQuestionTemplate(*r.panelContenedor, r);
        r.fillCategoria = &image("Progreso", panel);
        r.estrellaPanel1 = &image("EstrellaPanel1", panel);
        r.estrellaPanel2 = &image("EstrellaPanel2", panel);
        r.estrellaPanel3 = &image("EstrellaPanel3", panel);
        r.estrellaAnima1 = &quietSource("EstrellaAnima1", panel);
        r.estrellaAnima2 = &quietSource("EstrellaAnima2", panel);
        r.estrellaAnima3 = &quietSource("EstrellaAnima3", panel);
        GameObject& finish = ui("Ganador", panel);
        r.objetoGanador = &finish;
        // Both fields name one text object when the percentage is made here. When objetoCoinPanGan
        // is already set, porcientoGanador is left alone too, so the caller must have set it.
        if (!r.objetoCoinPanGan) {
            r.objetoCoinPanGan = &text("Porcentaje", finish);
            r.porcientoGanador = r.objetoCoinPanGan;
        }
        r.estrellaGan1 = &image("EstrellaGan1", finish);
        r.estrellaGan2 = &image("EstrellaGan2", finish);
        r.estrellaGan3 = &image("EstrellaGan3", finish);
        if (!panel.getComponent<engine::audio::AudioSource>()) {
            panel.addComponent<engine::audio::AudioSource>().playOnAwake = false;
        }
    }
};

// One category game panel template as the catalogue leaves it, with a question panel template
// inside its container, and around it the objects the round reaches by tag. Category "CAT";
// every question is of class DOS (40..60) unless a test says otherwise; thresholds 30, 60, 90.
class RoundTest : public testkit::EngineTest {
protected:
    // kLoad goes into the panel's tiempoLoad and kStarSound is the length of the star clip. Tests
    // wait by these constants, so a changed value moves the scene and the waiting together.
    static constexpr double kLoad = 1.5;
    static constexpr double kWipe = RoundParts::kWipe;
    static constexpr double kStarSound = 0.5;

    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    std::shared_ptr<RecordingVoice> voice = std::make_shared<RecordingVoice>();

    // These are null until build() runs; gameObject and game stay null when it is told to leave
    // out the game controller.
    GameObject* canvas = nullptr;
    GameObject* panelTemplate = nullptr;
    GameObject* soundObject = nullptr;
    GameObject* shareText = nullptr;
    GameObject* gameObject = nullptr;
    party::ControlaJuego* game = nullptr;
    // The open copy of the panel template.
    GameObject* open = nullptr;

    void SetUp() override {
        engine::ui::installUi(engine());
        engine().services().set<engine::audio::AudioDevice>(audio);
        engine().services().set<platform::TextToSpeech>(voice);
    }

    // A test that provokes a warning of the round's own says so.
    bool expectOwnWarnings = false;

    // Goes through the whole log after each test. A line of level Error fails the test whatever
    // wrote it and cannot be excused; a warning fails it only when its text names one of the three
    // classes and the test has not set expectOwnWarnings.
    void TearDown() override {
        for (const engine::LogLine& line : engine().log().lines()) {
            bool own = line.text.find("ControladorJuegoVerdades") != std::string::npos ||
                       line.text.find("ModificadorPregunta") != std::string::npos ||
                       line.text.find("ActualizaEstadisticas") != std::string::npos;
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
            if (line.level == engine::LogLevel::Warning) {
                EXPECT_TRUE(expectOwnWarnings || !own) << line.text;
            }
        }
    }

    engine::Prefs& prefs() { return engine().prefs(); }

    // Makes silence of a given length: at 1000 samples a second, the default 0.1 s is 100 zero
    // samples and the star clip's 0.5 s is 500.
    engine::audio::ClipPtr clip(const std::string& name, double seconds = 0.1) {
        return engine::audio::AudioClip::fromPcm(
            name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000)), 1, 1000,
            engine().log());
    }

    // Puts the number into every text, so a check shows both which question and which language was
    // taken: question 0 is "es0?" in Spanish and "en0?" in English.
    static party::ItemPregunta
    question(int i, party::VALOR_COINCIDENCIA rating = party::VALOR_COINCIDENCIA::DOS) {
        party::ItemPregunta q;
        std::string n = std::to_string(i);
        q.idPregunta = n;
        q.preguntaSpain = "es" + n + "?";
        q.preguntaIngles = "en" + n + "?";
        q.preguntaFrances = "fr" + n;
        q.preguntaAleman = "de" + n;
        q.preguntaChino = "zh" + n;
        q.preguntaItaliano = "it" + n;
        q.preguntaPortugues = "pt" + n;
        q.valoracionPregunta = rating;
        return q;
    }

    void setMessages(ControladorJuegoVerdades& r) {
        r.textoPulsaSiCoincideEspa = "si coincide";
        r.textoPulsaSiCoincideIng = "yes matches";
        r.textoPulsaSiNoCoincideEspa = "si no coincide";
        r.textoPulsaSiNoCoincideIng = "yes differs";
        r.textoPulsaNoCoincideEspa = "no coincide";
        r.textoPulsaNoCoincideIng = "no matches";
        r.textoPulsaNoNoCoincideEspa = "no no coincide";
        r.textoPulsaNoNoCoincideIng = "no differs";
        r.textoPulsaNoNoCoincideFr = "non";
    }

    void makePanelTemplate(int questions) {
        panelTemplate = &RoundParts{engine()}.ui("JuegoCategoria", *canvas);
        // Made inactive before the round is added, so the template itself does not run;
        // openPanel() activates a copy.
        panelTemplate->setActive(false);
        auto& r = panelTemplate->addComponent<ControladorJuegoVerdades>();
        // The keys start with the "CAT" that stored() and storeShares() build on, so a change of
        // prefix here must be made there as well.
        r.KeyTituloCategoria = "CAT";
        r.KeyNumeroPreguntaActiva = "CAT_PREG_ACTIVA";
        r.keyValorCoincideSi = "CAT_VALOR_COINCIDE";
        r.keyEstrellasCat = "CAT_TOTAL_ESTRELLAS";
        r.keyPresentaEstrellaCat = "CAT_TOTAL_PRESENTA_ESTRELLAS";
        r.keyIndiceCategoria = "CAT_IND_CAT";
        r.keyCompletado = "CAT_COMPLETADO";
        r.valorUnoMin = 10, r.valorUnoMax = 30;
        r.valorDosMin = 40, r.valorDosMax = 60;
        r.valorTresMin = 60, r.valorTresMax = 80;
        r.valorCuatroMin = 80, r.valorCuatroMax = 95;
        r.valorMinEstrella1 = 30, r.valorMinEstrella2 = 60, r.valorMinEstrella3 = 90;
        r.tiempoLoad = static_cast<float>(kLoad);
        r.sonidoPanel = clip("panel");
        r.sonidoGanador = clip("ganador");
        r.sonidoEstrellas = clip("estrella", kStarSound);
        for (int i = 0; i < questions; ++i) {
            r.preguntas.push_back(question(i));
        }
        setMessages(r);
        RoundParts{engine()}.addTo(*panelTemplate, r);
    }

    void makeGameController() {
        gameObject = &engine().createObject("ControlaJuego");
        gameObject->setTag("CONTROLA_JUEGO");
        game = &gameObject->addComponent<party::ControlaJuego>();
        game->colorEstrellaActiva = kEarned;
        game->colorEstrellaDesactiva = kUnearned;
        game->audioCoincide = {clip("si1"), clip("si2")};
        game->audioNoCoincide = {clip("no1")};
        game->keyNumeroDeCategoriasCompletadas = "COMPLETADAS";
        party::ItemCategoria record;
        record.KeyCateBoton = "CAT";
        game->categoriaDatos.push_back(record);
    }

    // The scene, with or without the game controller; its first frame runs here.
    void build(int questions, bool withGameController = true) {
        {
            // The scope closes at the inner brace, before t.step(), so the first frame sees the
            // complete scene with its tags and references.
            engine::Engine::BuildScope scope(engine());
            canvas = &engine::ui::createCanvas(engine(), "Canvas");
            makePanelTemplate(questions);
            soundObject = &engine().createObject("Sonido");
            soundObject->setTag("Sound");
            soundObject->addComponent<engine::audio::AudioSource>().playOnAwake = false;
            GameObject& share = engine().createObject("PantallaCompartir");
            share.setTag("PANT_SHARE");
            shareText = &RoundParts{engine()}.text("Nombre", share);
            share.addComponent<party::ConfiguraPregunta>().nombre = shareText;
            if (withGameController) {
                makeGameController();
            }
        }
        t.step();
    }

    // Changes made through this reach panels opened afterwards, not one already open.
    ControladorJuegoVerdades& templateRound() const {
        return *panelTemplate->getComponent<ControladorJuegoVerdades>();
    }

    // Opens a fresh copy as the category button does.
    ControladorJuegoVerdades& openPanel() {
        // The copy comes out inactive like its template, so it starts at setActive(true). `open`
        // is replaced without closing an earlier panel and is a plain pointer: a test that lets
        // the panel go away watches it through an engine::Ref, which reads null afterwards.
        open = &engine().instantiate(*panelTemplate, canvas);
        open->setActive(true);
        return round();
    }
    ControladorJuegoVerdades& round() const {
        return *open->getComponent<ControladorJuegoVerdades>();
    }
    // Opens the panel and waits until its question is on screen.
    ControladorJuegoVerdades& openAndShow() {
        ControladorJuegoVerdades& r = openPanel();
        // The extra 0.05 s carries the clock past the end of the loading, yet stays well short of
        // the second after which the question is spoken.
        t.advance(kLoad + 0.05);
        return r;
    }

    // The question panel copy on screen, or null.
    ModificadorPregunta* shown() const {
        if (!open) {
            return nullptr;
        }
        GameObject& container = *round().panelContenedor;
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            GameObject& c = container.child(i);
            // A copy waiting to be destroyed can still be among the children, and the hidden
            // template is there as well, so both are ruled out here.
            if (c.activeSelf() && c.compareTag("PANEL_PREGUNTA") && !c.destroyPending()) {
                return c.getComponent<ModificadorPregunta>();
            }
        }
        return nullptr;
    }
    // Counts tagged children whether or not they are active or about to go, so it can exceed the
    // one that shown() picks.
    std::size_t shownCount() const {
        std::size_t n = 0;
        GameObject& container = *round().panelContenedor;
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            n += container.child(i).compareTag("PANEL_PREGUNTA") ? 1 : 0;
        }
        return n;
    }
    party::ActualizaEstadisticas& barsOf(const ModificadorPregunta& m) const {
        return *m.panelMarcoRespuestas->getComponent<party::ActualizaEstadisticas>();
    }

    // Answers the shown question and waits for the evaluation.
    void answer(bool yes) {
        ModificadorPregunta* m = shown();
        // ASSERT_NE leaves only answer(), so the calling test goes on after a failure here.
        ASSERT_NE(m, nullptr) << "no question on screen";
        yes ? m->PulsaSi() : m->PulsaNo();
        // Long enough for the result to be stored, but too short for a star, which has not sounded
        // even 0.4 s after the press.
        t.advance(0.35);
    }
    // Goes on from a result to the next question on screen.
    void next() {
        // Needs a question on screen, as the result of shown() is used unchecked, and waits as
        // long as openAndShow() does.
        shown()->OtraPregunta();
        t.advance(kLoad + 0.05);
    }

    // Fixes how the others answered a question: the No share is what is missing to 100, so 70
    // makes Yes the majority and 30 makes it the minority. Tests call it before the panel opens.
    void storeShares(int index, int yes) {
        prefs().setInt("CAT_PREGUNTA:" + std::to_string(index) + "_VALOR SI", yes);
        prefs().setInt("CAT_PREGUNTA:" + std::to_string(index) + "_VALOR NO", 100 - yes);
    }
    // -1 marks a key that was never written, which is different from a stored 0.
    int stored(const std::string& suffix) { return prefs().getInt("CAT" + suffix, -1); }

    static std::string textOf(const engine::Ref<GameObject>& o) {
        return o->getComponent<engine::ui::Text>()->text;
    }
    static float fillOf(const engine::Ref<GameObject>& o) {
        return o->getComponent<engine::ui::Image>()->fillAmount;
    }
    static engine::Color colourOf(const engine::Ref<GameObject>& o) {
        return o->getComponent<engine::ui::Image>()->color;
    }
    // Looks at the object's own switch; one under a hidden parent still counts as shown.
    static bool isShown(const engine::Ref<GameObject>& o) { return o->activeSelf(); }

    // The one-shot clips played so far, by name.
    std::vector<std::string> oneShots() const {
        std::vector<std::string> names;
        for (const auto& e : audio->events()) {
            if (e.kind == engine::audio::AudioEvent::Kind::Play &&
                e.mode == engine::audio::PlayMode::OneShot) {
                names.push_back(e.clip);
            }
        }
        return names;
    }
    // Counts from the start of the test and is never reset, so a star clip played once still gives
    // 1 several questions later.
    std::size_t played(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& s : oneShots()) {
            n += s == name ? 1 : 0;
        }
        return n;
    }
};

} // namespace roundtest
