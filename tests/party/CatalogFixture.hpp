/*
 * Builds a small party game scene around ControlaJuego so tests can drive the category catalogue
 * with generated data. SetUp writes question files to a temporary folder, starts a TestEngine on
 * that folder and registers a recording audio device; build then assembles the screens, containers
 * and templates, wires them into the controller and steps one frame. SetUp has to run first, since
 * engine() dereferences the engine it creates, and build has to run before the object pointers,
 * the controller or the button and panel accessors are used. FakeVoice stays out of the scene
 * unless a test registers it as a service.
 */
#pragma once

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "party/AccionBotonCat.hpp"
#include "party/AtrasCategorias.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/EstadoCategoriaBloq.hpp"
#include "party/ListaPregAl.hpp"
#include "party/ModificaBotonCategoria.hpp"
#include "party/cambioTexto.hpp"
#include "platform/TextToSpeech.hpp"
#include "shell/PopupOpener.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace catalogtest {

using engine::GameObject;
using party::ControlaJuego;
using party::ItemCategoria;

// Records what the controller asks of the voice.
class FakeVoice : public platform::TextToSpeech {
public:
    // Succeeds for every locale, so a test sees which locale was asked for and not a failure path.
    bool initialise(std::string_view locale) override {
        calls.push_back("init " + std::string(locale));
        return true;
    }
    // Speech never appears to be in progress, so the recorded calls do not depend on timing.
    bool speaking() const override { return false; }
    void stop() override { calls.push_back("stop"); }
    void speak(std::string_view text, float volume, float rate, float pitch) override {
        // std::to_string prints floats with six decimals, so volume 1 and rate 0.5 are recorded as
        // "1.000000 0.500000"; expected strings have to use that form.
        calls.push_back("speak " + std::string(text) + " " + std::to_string(volume) + " " +
                        std::to_string(rate) + " " + std::to_string(pitch));
    }
    void shutdown() override { calls.push_back("shutdown"); }
    std::vector<std::string> calls;
};

// The party game scene as far as the catalogue needs it: the two screens, the containers, the
// button and game panel templates with the parts the controller wires, and one question loader
// per category. Category i has i + 2 questions.
class CatalogTest : public ::testing::Test {
protected:
    // Row height and gap given to the grid: three stacked rows take 3 * 100 + 2 * 10 = 320 units.
    static constexpr float kCellHeight = 100;
    static constexpr float kSpacing = 10;

    // Declared before the engine and therefore destroyed after it, so the folder object outlives
    // the engine that was given its path.
    testkit::TempFolder assets;
    std::unique_ptr<testkit::TestEngine> t;
    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();

    // Plain pointers to objects created through the engine. They are null until build fills them,
    // and this class never deletes them.
    GameObject* canvas = nullptr;
    GameObject* menu = nullptr;
    GameObject* categories = nullptr;
    GameObject* content = nullptr;
    GameObject* popups = nullptr;
    GameObject* count = nullptr;
    GameObject* totalFill = nullptr;
    GameObject* music = nullptr;
    GameObject* sounds = nullptr;
    GameObject* buttonTemplate = nullptr;
    GameObject* panelTemplate = nullptr;
    GameObject* unlockTemplate = nullptr;
    GameObject* backInCategory = nullptr;
    GameObject* controllerObject = nullptr;
    ControlaJuego* controller = nullptr;

    void SetUp() override {
        // std::ofstream creates no folders, so this one has to exist before the files are opened.
        std::filesystem::create_directories(assets.path() / "TXTs");
        for (int c = 0; c < 8; ++c) {
            std::ofstream file(assets.path() / (std::string(party::ListaPregAl::resourceName(
                                                    static_cast<party::TIPO_CATEGORIA>(c))) +
                                                ".txt"),
                               std::ios::binary);
            for (int q = 0; q < questionsOf(c); ++q) {
                // Each line carries its category and question number in the text, so a test can
                // tell where a question came from: category 2, question 1 gives
                // "1|es21|en21|DOS|fr|de|zh|it|pt". Both numbers stay below ten, which keeps the
                // two digits unambiguous.
                file << q << "|es" << c << q << "|en" << c << q << "|DOS|fr|de|zh|it|pt\n";
            }
        }
        // The files are complete and closed by now, as each stream goes out of scope at the end of
        // its loop pass.
        t = std::make_unique<testkit::TestEngine>(7, assets.path());
        engine::ui::installUi(engine());
        // Set before build, so sounds requested in the very first frame already reach the
        // recording device.
        engine().services().set<engine::audio::AudioDevice>(audio);
    }

    engine::Engine& engine() { return t->engine(); }
    engine::Prefs& prefs() { return engine().prefs(); }
    static int questionsOf(int category) { return category + 2; }
    static std::string keyOf(int category) { return "CAT" + std::to_string(category); }

    // A silent mono clip of 4410 samples at 44100 Hz, a tenth of a second long. Tests recognise it
    // by its name or by comparing the pointer.
    engine::audio::ClipPtr clip(const std::string& name) {
        return engine::audio::AudioClip::fromPcm(name, std::vector<std::int16_t>(4410), 1, 44100,
                                                 engine().log());
    }

    // Returns a marker when there is no Text, so a comparison fails with a readable message
    // instead of a null dereference.
    static std::string textOf(const GameObject& o) {
        auto* text = o.getComponent<engine::ui::Text>();
        return text ? text->text : "<no text>";
    }
    // Needs an object that has an Image, as the component is dereferenced unchecked; colourOf has
    // the same precondition.
    static float fillOf(const GameObject& o) {
        return o.getComponent<engine::ui::Image>()->fillAmount;
    }
    static engine::Color colourOf(const engine::Ref<GameObject>& o) {
        return o->getComponent<engine::ui::Image>()->color;
    }

    GameObject& ui(const std::string& name, GameObject& parent) {
        return engine::ui::createUiObject(engine(), name, parent);
    }
    // Creates a Text and, when `localised` is set, a cambioTexto whose seven variants are all the
    // same string, so the starting text does not depend on which language is picked.
    GameObject& textObject(const std::string& name, GameObject& parent, const std::string& text,
                           bool localised) {
        GameObject& o = ui(name, parent);
        o.addComponent<engine::ui::Text>(text);
        if (localised) {
            auto& l = o.addComponent<party::cambioTexto>();
            const std::string same[7] = {text, text, text, text, text, text, text};
            l.setVariants(same);
        }
        return o;
    }
    GameObject& imageObject(const std::string& name, GameObject& parent) {
        GameObject& o = ui(name, parent);
        // Filled completely at first, so a bar that should show less proves that something wrote
        // to it.
        o.addComponent<engine::ui::Image>().setFilled(engine::render::FillMethod::Horizontal, 1);
        return o;
    }

    void makeButtonTemplate() {
        buttonTemplate = &ui("BotonCategoria", *canvas);
        // The template is itself an object under the canvas, so it is kept inactive and does not
        // appear as an extra button beside those the controller makes.
        buttonTemplate->setActive(false);
        buttonTemplate->addComponent<engine::ui::Image>();
        buttonTemplate->addComponent<shell::PopupOpener>();
        auto& parts = buttonTemplate->addComponent<party::ModificaBotonCategoria>();
        buttonTemplate->addComponent<party::AccionBotonCat>();
        auto& state = buttonTemplate->addComponent<party::EstadoCategoriaBloq>();
        // The controller reaches the parts through these fields and not by name. Title and
        // explanation get a cambioTexto because they are translated; the number is plain text.
        parts.objetoTitBoton = &textObject("Titulo", *buttonTemplate, "Plantilla", true);
        parts.objetoExpliBoton = &textObject("Explica", *buttonTemplate, "", true);
        parts.objetoNumBoton = &textObject("Numero", *buttonTemplate, "", false);
        parts.objetoFillCatBoton = &imageObject("Barra", *buttonTemplate);
        parts.objetoIconoBoton = &imageObject("Icono", *buttonTemplate);
        parts.objetoEstrella1 = &imageObject("Estrella1", *buttonTemplate);
        parts.objetoEstrella2 = &imageObject("Estrella2", *buttonTemplate);
        parts.objetoEstrella3 = &imageObject("Estrella3", *buttonTemplate);
        state.objetoCatBloqueada = &ui("Bloqueada", *buttonTemplate);
        state.objetoCatDesbloqueada = &ui("Desbloqueada", *buttonTemplate);
    }

    // Like the button template, an inactive object under the canvas with its parts wired by
    // pointer. The title appears twice, on the panel and on its winner view, and the percentage is
    // the one text without language variants.
    void makePanelTemplate() {
        panelTemplate = &ui("JuegoCategoria", *canvas);
        panelTemplate->setActive(false);
        auto& round = panelTemplate->addComponent<party::ControladorJuegoVerdades>();
        round.objetoPopTituloCat = &textObject("TituloPanel", *panelTemplate, "", true);
        round.objetoPopFondoCat = &imageObject("Fondo", *panelTemplate);
        round.objetoCatPanGan = &textObject("TituloGanador", *panelTemplate, "", true);
        round.objetoCoinPanGan = &textObject("Porcentaje", *panelTemplate, "", false);
        round.objetoMarcoCat = &imageObject("Marco", *panelTemplate);
    }

    // Derives every field from the index, so a mixed-up entry shows in a test: category 3 has key
    // "CAT3", red 0.3 and "Titulo 3". It also creates the question loader object, so it needs a
    // running engine.
    ItemCategoria record(int category) {
        ItemCategoria r;
        r.KeyCateBoton = keyOf(category);
        r.colorBotonCat = engine::Color{0.1f * static_cast<float>(category), 0.5f, 0.25f, 1};
        r.iconoBotonCat = "icono" + std::to_string(category);
        // Only the first category starts unlocked; a test that needs others open has to change the
        // records in `configure`.
        r.empiezaDesbloqueado = category == 0;
        r.textoTituloCategoriaSpain = "Titulo " + std::to_string(category);
        r.textoTituloCategoriaIngles = "Title " + std::to_string(category);
        r.textoExplicaCatSpain = "Explica " + std::to_string(category);
        r.textoExplicaCatIngles = "Explains " + std::to_string(category);
        GameObject& loader = engine().createObject("Preguntas" + std::to_string(category));
        // There are eight question files, so higher indices wrap around: category 9 loads the file
        // of category 1 and gets 3 questions, not the 11 that questionsOf(9) would give.
        loader.addComponent<party::ListaPregAl>().categoria =
            static_cast<party::TIPO_CATEGORIA>(category % 8);
        r.listadoDePreguntasPrefab = &loader;
        return r;
    }

    // Builds the scene with `categoryCount` entries, lets `configure` adjust it, and runs the
    // first frame, in which the controller builds the catalogue.
    void build(int categoryCount, const std::function<void(ControlaJuego&)>& configure = {}) {
        {
            // The scope covers creation, wiring and `configure`, and closes before the first step.
            engine::Engine::BuildScope scope(engine());
            canvas = &engine::ui::createCanvas(engine(), "Canvas");
            menu = &ui("MenuPrincipal", *canvas);
            menu->addComponent<engine::ui::Animator>(engine::ui::popupController());
            // Nothing plays by itself, so a playing source or a recorded sound comes from a call
            // the test made or from the controller.
            menu->addComponent<engine::audio::AudioSource>().playOnAwake = false;
            categories = &ui("PantallaCategorias", *canvas);
            categories->addComponent<engine::ui::Animator>(engine::ui::popupController());
            content = &ui("ContenidoCategorias", *categories);
            auto& grid = content->addComponent<engine::ui::GridLayoutGroup>();
            grid.cellSize = {900, kCellHeight};
            grid.spacing = {0, kSpacing};
            popups = &ui("PanelesCategorias", *canvas);
            count = &textObject("CantidadCategorias", *canvas, "", false);
            totalFill = &imageObject("BarraCompletadas", *canvas);
            music = &engine().createObject("MusicaMenu");
            music->addComponent<engine::audio::AudioSource>().playOnAwake = false;
            sounds = &engine().createObject("Sonidos");
            sounds->addComponent<engine::audio::AudioSource>().playOnAwake = false;
            makeButtonTemplate();
            makePanelTemplate();
            unlockTemplate = &ui("DesbloqueaVideo", *canvas);
            unlockTemplate->setActive(false);
            backInCategory = &engine().createObject("AtrasJuegoActivo");
            backInCategory->setActive(false);

            controllerObject = &engine().createObject("ControlaJuego");
            controllerObject->setTag("CONTROLA_JUEGO");
            controller = &controllerObject->addComponent<ControlaJuego>();
            // Shares the controller's object, which is where back() looks for it.
            controllerObject->addComponent<party::AtrasCategorias>().controlaJuegoObj =
                controllerObject;
            ControlaJuego& c = *controller;
            c.objetoJuegoInicio = menu;
            c.objetoJuegoCategoria = categories;
            c.contentPanelCat = content;
            c.contentCatPopus = popups;
            c.marcadorCantCategor = count;
            c.objetoFillTotalCategorias = totalFill;
            c.contenedorMusicMenu = music;
            c.objetoSonidos = sounds;
            c.prefabBotonCategoria = buttonTemplate;
            c.prefabJuegoPop = panelTemplate;
            c.ObjetoDesbloqueaVidCat = unlockTemplate;
            c.objetoAtrasJuegoActivo = backInCategory;
            c.keyNumeroDeCategoriasCompletadas = "CATEGORIAS_COMPLETADAS";
            c.colorEstrellaActiva = engine::Color{1, 0.8f, 0, 1};
            c.colorEstrellaDesactiva = engine::Color{0.3f, 0.3f, 0.3f, 1};
            // A value other than zero, so a test can tell a content panel that was put back in
            // place from one that was never moved.
            c.posicionY = -25;
            for (int i = 0; i < categoryCount; ++i) {
                c.categoriaDatos.push_back(record(i));
            }
            // Runs last, so a test can override any of the defaults above, including the category
            // records, before the controller first sees them.
            if (configure) {
                configure(c);
            }
        }
        // Has to come after the scope has closed; buttons and panels exist only once this frame
        // has run.
        t->step();
    }

    // Indexes by child order, so entry i belongs to category i as long as the controller adds its
    // entries in the order of categoriaDatos. The same holds for panel() and the accessors built
    // on these two.
    GameObject& button(std::size_t i) const { return content->child(i); }
    GameObject& panel(std::size_t i) const { return popups->child(i); }
    party::ModificaBotonCategoria& partsOf(std::size_t i) const {
        return *button(i).getComponent<party::ModificaBotonCategoria>();
    }
    party::ControladorJuegoVerdades& roundOf(std::size_t i) const {
        return *panel(i).getComponent<party::ControladorJuegoVerdades>();
    }
    party::EstadoCategoriaBloq& stateOf(std::size_t i) const {
        return *button(i).getComponent<party::EstadoCategoriaBloq>();
    }
    party::AtrasCategorias& back() const {
        return *controllerObject->getComponent<party::AtrasCategorias>();
    }
};

} // namespace catalogtest
