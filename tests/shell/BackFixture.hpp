#pragma once

#include "ShellFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "platform/FakeAdsSdk.hpp"
#include "platform/RecordingTextToSpeech.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/ClaveCompartida.hpp"
#include "shell/AsignaPanelSalir.hpp"
#include "shell/AtrasDeCategorias.hpp"
#include "shell/PoliticaInicio.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/VozPregunta.hpp"
#include "shell/botonAtrasAndroid.hpp"
#include "shell/salirandroid.hpp"

#include <memory>
#include <string>

namespace backtest {

using engine::GameObject;
using engine::Ref;
using shell::botonAtrasAndroid;

// Stands in for the start-up controller: it shares its policy key and counts the reveals of the
// objects it keeps hidden until the policy is accepted.
class IntroGame : public engine::ComponentOf<IntroGame>,
                  public services::ClaveCompartida,
                  public shell::PoliticaInicio {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("CargaElementosBloq", &IntroGame::CargaElementosBloq);
    }
    std::string claveCompartida() const override { return keyPoliticInicio; }
    void CargaElementosBloq() override { ++reveals; }

    std::string keyPoliticInicio = "POLITICA_PRUEBA";
    int reveals = 0;
};

// Stands in for the game controller's voice.
class ControlaJuego : public engine::ComponentOf<ControlaJuego>, public shell::VozPregunta {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("ParaPreguntaVoz", &ControlaJuego::ParaPreguntaVoz);
    }
    void ParaPreguntaVoz() override { ++speechStops; }
    int speechStops = 0;
};

// Stands in for the category screen's back key.
class AtrasCategorias : public engine::ComponentOf<AtrasCategorias>,
                        public shell::AtrasDeCategorias {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("DesactivaAtrasCateg", &AtrasCategorias::DesactivaAtrasCateg);
    }
    void DesactivaAtrasCateg() override { activandoAtrasCategori = true; }
    bool activandoAtrasCategori = false;
};

// The registration flags of a popup.
struct Level {
    bool esSecundario = false;
    bool esTerciario = false;
    bool esPoliticaInicio = false;
};
inline constexpr Level kPrimary{};
inline constexpr Level kPolicy{false, false, true};
inline constexpr Level kSecondary{true, false, false};
inline constexpr Level kTertiary{false, true, false};

// The party scene's back-key parts: the start-up controller, the ad manager with a fake SDK, the
// back-key controller with its exit confirmation, and salirandroid; the recording voice.
class BackFixture : public shelltest::ShellFixture {
protected:
    BackFixture() {
        voice = std::make_shared<platform::RecordingTextToSpeech>();
        engine().services().set<platform::TextToSpeech>(voice);
        ads = std::make_shared<platform::FakeAdsSdk>();
        engine().services().set<platform::AdsSdk>(ads);
        engine().services().set<engine::audio::AudioDevice>(audio);
        {
            engine::Engine::BuildScope build(engine());
            intro = &engine().createObject("ControladorIntro").addComponent<IntroGame>();
            scene = &engine().createObject("Escena");
            GameObject& controllerObject = engine().createObject("BotonAtrasAndroid", scene);
            back = &controllerObject.addComponent<botonAtrasAndroid>();
            back->botonAtras = &controllerObject;
            back->setBackSound(engine::audio::AudioClip::fromPcm(
                "atras", std::vector<std::int16_t>(441), 1, 44100, engine().log()));
            GameObject& sounds = engine().createObject("Sonidos");
            sounds.setTag("Sound");
            sounds.addComponent<engine::audio::AudioSource>();
            controllerObject.addComponent<shell::PopupOpener>().popupPrefab =
                &popupTemplate("PanelSalir");
            GameObject& quitObject = engine().createObject("Salir", scene);
            quitter = &quitObject.addComponent<shell::salirandroid>();
            quitter->objetoAtrasAndroid = &controllerObject;
            GameObject& adsObject = engine().createObject("admob zorvik");
            manager = &adsObject.addComponent<services::AdmobZorvik>();
            manager->objetoControlaAtras = &controllerObject;
            opener = &engine().createObject("Abridor").addComponent<shell::PopupOpener>();
        }
        t.step();
    }

    // A hidden popup template on the canvas, as the scenes keep them.
    GameObject& popupTemplate(const std::string& name) {
        GameObject& o = engine::ui::createUiObject(engine(), name, canvas);
        o.addComponent<engine::ui::CanvasGroup>();
        o.addComponent<engine::ui::Animator>(engine::ui::popupController());
        o.addComponent<shell::Popup>();
        o.setActive(false);
        return o;
    }

    GameObject& registeredTemplate(const std::string& name, Level level) {
        GameObject& o = popupTemplate(name);
        auto& exit = o.addComponent<shell::AsignaPanelSalir>();
        exit.objAtrasAndroid = &back->gameObject();
        exit.esSecundario = level.esSecundario;
        exit.esTerciario = level.esTerciario;
        exit.esPoliticaInicio = level.esPoliticaInicio;
        return o;
    }

    // Opens a fresh copy and lets it register with the controller.
    Ref<GameObject> open(const std::string& name, Level level) {
        opener->popupPrefab = &registeredTemplate(name, level);
        opener->OpenPopup();
        Ref<GameObject> copy = opener->lastPopup();
        t.step();
        return copy;
    }

    // The key goes down in one frame and comes up in the next.
    void pressBack() {
        input().push(engine::input::BackDown{});
        t.step();
        input().push(engine::input::BackUp{});
        t.step();
    }

    // The game controller's object, with its voice and the category screen's back key.
    GameObject& gameController() {
        GameObject& o = engine().createObject("ControlaJuego");
        o.setTag("CONTROLA_JUEGO");
        o.addComponent<ControlaJuego>();
        o.addComponent<AtrasCategorias>().setEnabled(false);
        return o;
    }

    // Live copies of the exit confirmation.
    int confirmations() const {
        int n = 0;
        for (std::size_t i = 0; i < canvas.childCount(); ++i) {
            const GameObject& c = canvas.child(i);
            n += c.name() == "PanelSalir(Clone)" && !c.destroyPending() ? 1 : 0;
        }
        return n;
    }

    // Still on screen: there and not closing (a closed popup goes half a second later).
    static bool isOpen(const Ref<GameObject>& popup) {
        return popup && popup->activeInHierarchy() && !popup->destroyPending() &&
               popup->getComponent<engine::ui::Animator>()->isInState("Open");
    }

    bool quit() { return engine().quitRequested(); }

    // Back sounds played since the last call.
    int backSounds() {
        int n = 0;
        for (const std::string& line : audio->lines()) {
            n += line.starts_with("oneshot atras") ? 1 : 0;
        }
        audio->clearEvents();
        return n;
    }

    std::shared_ptr<platform::RecordingTextToSpeech> voice;
    std::shared_ptr<platform::FakeAdsSdk> ads;
    std::shared_ptr<engine::audio::RecordingAudioDevice> audio =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    IntroGame* intro = nullptr;
    GameObject* scene = nullptr;
    botonAtrasAndroid* back = nullptr;
    shell::salirandroid* quitter = nullptr;
    services::AdmobZorvik* manager = nullptr;
    shell::PopupOpener* opener = nullptr;
};

} // namespace backtest
