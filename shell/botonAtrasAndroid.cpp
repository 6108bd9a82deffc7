/*
 * Routes a back press, real or virtual, to one level of the scene. In each frame update picks the
 * first flag that is set: the top level, then the primary, secondary or tertiary popup. The
 * closing method sets the flags for the level beneath, so presses walk down from the tertiary
 * popup to the exit question. botonAtrasActivado marks the exit confirmation as open and blocks
 * the popup closings meanwhile. awake must settle keyInicio before AceptaPoliticaInicio stores the
 * acceptance under it.
 */
#include "shell/botonAtrasAndroid.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "platform/TextToSpeech.hpp"
#include "services/AdmobZorvik.hpp"
#include "services/ClaveCompartida.hpp"
#include "shell/AtrasDeCategorias.hpp"
#include "shell/PoliticaInicio.hpp"
#include "shell/Popup.hpp"
#include "shell/PopupOpener.hpp"
#include "shell/VozPregunta.hpp"

namespace shell {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr const char* kStartUpController = "ControladorIntro";
constexpr const char* kAdManagerObject = "admob zorvik";
constexpr const char* kGameControllerTag = "CONTROLA_JUEGO";
constexpr const char* kSoundTag = "Sound";
// The ad manager falls back on the same key, so both agree on whether the policy was accepted.
constexpr const char* kDefaultPolicyKey = "POLITIC NEW";
constexpr int kPolicyAccepted = 1;

bool backReleased(engine::Engine& engine) {
    const auto* input = engine.services().get<engine::input::Input>();
    return input && input->backReleasedThisFrame();
}

// A popup the controller may still close: there, shown, and not already on its way out.
bool isLive(const Ref<GameObject>& popup) {
    const GameObject* o = popup.get();
    return o && o->activeInHierarchy() && !o->destroyPending();
}

// Closes a registered popup once: the reference is dropped, so a later press cannot close it
// again while it plays its closing animation.
void closeOnce(engine::Engine& engine, Ref<GameObject>& popup) {
    if (isLive(popup)) {
        if (auto* live = popup->getComponent<Popup>()) {
            live->Close();
        } else {
            engine.log().warning("botonAtrasAndroid: " + popup->name() +
                                 " has no Popup; hidden instead of closed");
            popup->setActive(false);
        }
    }
    popup = nullptr;
}

// Searches by interface, so whichever component of the start-up object holds the key can supply
// it; the first one found wins. A missing object or component gives an empty string, which awake
// treats as no key.
std::string policyKeyOf(const GameObject* startUp) {
    if (!startUp) {
        return {};
    }
    for (std::size_t i = 0; i < startUp->componentCount(); ++i) {
        if (auto* shared = dynamic_cast<const services::ClaveCompartida*>(&startUp->component(i))) {
            return shared->claveCompartida();
        }
    }
    return {};
}

} // namespace

void botonAtrasAndroid::declareOperations(engine::OperationTable& table) {
    table.add("ActivaBotonVirtualAtras", &botonAtrasAndroid::ActivaBotonVirtualAtras);
    table.add("ActivaNuevoBotonSalir", &botonAtrasAndroid::ActivaNuevoBotonSalir);
    table.add("AceptaPoliticaInicio", &botonAtrasAndroid::AceptaPoliticaInicio);
    table.add("AbrePopUpSalirSolo", &botonAtrasAndroid::AbrePopUpSalirSolo);
    table.add("SalirSinContinuar", &botonAtrasAndroid::SalirSinContinuar);
    table.add("SonidoAtrasGeneral", &botonAtrasAndroid::SonidoAtrasGeneral);
}

// The key from the start-up object wins over the configured keyInicio, and the default fills in
// only when both are empty.
void botonAtrasAndroid::awake() {
    if (std::string key = policyKeyOf(engine().find(kStartUpController)); !key.empty()) {
        keyInicio = std::move(key);
    }
    if (keyInicio.empty()) {
        keyInicio = kDefaultPolicyKey;
    }
}

void botonAtrasAndroid::start() {
    if (!admobZorvik) {
        admobZorvik = engine().find(kAdManagerObject);
    }
}

void botonAtrasAndroid::update() {
    if (!backReleased(engine()) && !botonVirtualActivado) {
        return;
    }
    // The else-chain closes at most one level per press, even when several flags are set.
    // esBotonSalir is tested first, so while it is true no popup flag is looked at.
    if (esBotonSalir) {
        closeTopLevel();
    } else if (cerrarPopupActivoPrimario) {
        closePrimary();
    } else if (cerrarPopupActivoSecundario) {
        closeSecondary();
    } else if (cerrarPopupActivoTerciario) {
        closeTertiary();
    }
}

// A press opens the confirmation once; with it already open only the sound plays here, and
// salirandroid answers the press.
void botonAtrasAndroid::closeTopLevel() {
    SonidoAtrasGeneral();
    if (!botonAtrasActivado) {
        AbrePopUpSalirSolo();
    }
    // A virtual press is one press: left pending it would sound in every frame and close the next
    // popup that registers.
    botonVirtualActivado = false;
}

void botonAtrasAndroid::closePrimary() {
    SonidoAtrasGeneral();
    if (esBotonPoliticaInicio && !esBotonAceptarPolitica) {
        if (!botonAtrasActivado) {
            SalirSinContinuar();
        }
        return;
    }
    if (botonAtrasActivado) {
        return;
    }
    requestBanner();
    closeOnce(engine(), popupActivoPrimario);
    botonAtrasActivado = false;
    botonVirtualActivado = false;
    cerrarPopupActivoPrimario = false;
    // With the last popup gone, the next press belongs to closeTopLevel, which asks before
    // leaving.
    esBotonSalir = true;
}

void botonAtrasAndroid::closeSecondary() {
    SonidoAtrasGeneral();
    if (botonAtrasActivado) {
        return;
    }
    closeOnce(engine(), popupActivoSegundario);
    botonAtrasActivado = false;
    botonVirtualActivado = false;
    cerrarPopupActivoTerciario = false;
    cerrarPopupActivoSecundario = false;
    // The primary popup lies beneath, so the next press goes to closePrimary.
    cerrarPopupActivoPrimario = true;
}

void botonAtrasAndroid::closeTertiary() {
    SonidoAtrasGeneral();
    stopSpokenQuestion();
    if (botonAtrasActivado) {
        return;
    }
    closeOnce(engine(), popupActivoTerciario);
    botonAtrasActivado = false;
    botonVirtualActivado = false;
    cerrarPopupActivoTerciario = false;
    cerrarPopupActivoPrimario = false;
    // Only a secondary popup that is still there lies under the closed one; without it the next
    // level is the category screen, whose own back handling takes over below.
    cerrarPopupActivoSecundario = isLive(popupActivoSegundario);

    GameObject* game = engine().findWithTag(kGameControllerTag);
    if (auto* categoryBack = game ? game->getComponent<AtrasDeCategorias>() : nullptr) {
        // The category back handler is fetched by its own type, and enabling it takes a cast to
        // Component; if that gives null, only the enabling is skipped.
        if (auto* component = dynamic_cast<engine::Component*>(categoryBack)) {
            component->setEnabled(true);
        }
        categoryBack->DesactivaAtrasCateg();
    }
}

void botonAtrasAndroid::ActivaBotonVirtualAtras() {
    stopSpokenQuestion();
    botonVirtualActivado = true;
}

// Lets the closing methods act again after the exit confirmation, and drops a virtual press still
// waiting so that it does not close something on its own.
void botonAtrasAndroid::ActivaNuevoBotonSalir() {
    botonAtrasActivado = false;
    botonVirtualActivado = false;
}

// Both policy flags change before the virtual press is raised. When update picks that press up,
// closePrimary then gets past its quit branch and closes the primary popup, provided its flag is
// set, esBotonSalir is false and no confirmation is open.
void botonAtrasAndroid::AceptaPoliticaInicio() {
    esBotonPoliticaInicio = false;
    esBotonAceptarPolitica = true;
    engine().prefs().setInt(keyInicio, kPolicyAccepted);
    allowAdvertising();
    GameObject* startUp = engine().find(kStartUpController);
    if (auto* policy = startUp ? startUp->getComponent<PoliticaInicio>() : nullptr) {
        policy->CargaElementosBloq();
    }
    ActivaBotonVirtualAtras();
}

// Without a botonAtras object nothing opens and botonAtrasActivado stays false, so popups can
// still be closed.
void botonAtrasAndroid::AbrePopUpSalirSolo() {
    if (!botonAtras) {
        return;
    }
    botonAtrasActivado = true;
    confirmationOpenedFrame_ = engine().time().frameCount;
    if (auto* opener = getComponent<PopupOpener>()) {
        opener->OpenPopup();
    } else {
        engine().log().warning("botonAtrasAndroid on " + gameObject().name() +
                               ": no PopupOpener for the exit confirmation");
    }
}

// A confirmation opened in frame 100 gives false for the rest of frame 100 and true from frame 101
// on, until botonAtrasActivado is cleared.
bool botonAtrasAndroid::confirmationOpenBeforeThisFrame() const {
    return botonAtrasActivado && confirmationOpenedFrame_ != engine().time().frameCount;
}

void botonAtrasAndroid::SalirSinContinuar() {
    SonidoAtrasGeneral();
    engine().log().info("saliendo de la Aplicacion");
    engine().quit();
}

// A missing sound object, source or clip only makes the press silent.
void botonAtrasAndroid::SonidoAtrasGeneral() {
    GameObject* sound = engine().findWithTag(kSoundTag);
    auto* source = sound ? sound->getComponent<engine::audio::AudioSource>() : nullptr;
    if (source && backSound_) {
        source->playOneShot(backSound_);
    }
}

void botonAtrasAndroid::setBackSound(engine::audio::ClipPtr clip) {
    backSound_ = std::move(clip);
}

void botonAtrasAndroid::stopSpokenQuestion() {
    GameObject* game = engine().findWithTag(kGameControllerTag);
    if (auto* gameVoice = game ? game->getComponent<VozPregunta>() : nullptr) {
        gameVoice->ParaPreguntaVoz();
        return;
    }
    // Without the game controller nothing keeps the voice switch: stop whatever is being said.
    if (auto* voice = engine().services().get<platform::TextToSpeech>()) {
        voice->stop();
    }
}

void botonAtrasAndroid::requestBanner() {
    GameObject* ads = admobZorvik.get();
    if (auto* manager = ads ? ads->getComponent<services::AdmobZorvik>() : nullptr) {
        manager->RequestBannerVirtual();
    }
}

// The switches go through the shared instance, whereas requestBanner uses the admobZorvik
// reference settled in start; without a manager neither does anything.
void botonAtrasAndroid::allowAdvertising() {
    if (services::AdmobZorvik* manager = services::AdmobZorvik::instance.get()) {
        manager->publicidadActivada = true;
        manager->puedeMostrarInterstitial = true;
        manager->activarContador = true;
    }
}

} // namespace shell
