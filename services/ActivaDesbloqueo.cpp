/*
 * Carries out one unlock in timed steps: the key is stored and the object activated at once, then
 * the sound starts and the button is switched, and finally the object is hidden. The key must be
 * set before ActivaRegaloRecompensa, which reads it immediately, while the button and its kind are
 * read when the delayed step runs. The delayed steps are scheduled by name, and declareOperations
 * registers those same names.
 */
#include "services/ActivaDesbloqueo.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/audio/AudioSource.hpp"
#include "services/BotonDesbloqueable.hpp"
#include "services/IndicadorActivado.hpp"

namespace services {

namespace {

constexpr int kLocked = 0;
constexpr int kUnlocked = 1;

// The lockable button of `kind` on `button`; null when it carries none.
BotonDesbloqueable* lockable(engine::GameObject& button, TIPO_ESTADO_BOTON kind) {
    // A button may carry several lockable components, so the first one of the wanted kind is
    // taken.
    for (BotonDesbloqueable* candidate : button.getComponents<BotonDesbloqueable>()) {
        if (candidate->tipoEstadoBoton() == kind) {
            return candidate;
        }
    }
    return nullptr;
}
constexpr double kUnlockDelaySeconds = 1;

} // namespace

void ActivaDesbloqueo::declareOperations(engine::OperationTable& table) {
    table.add("ActivaRegaloRecompensa", &ActivaDesbloqueo::ActivaRegaloRecompensa);
    table.add("ActivandoDesbloqueo", &ActivaDesbloqueo::ActivandoDesbloqueo);
    table.add("RecompensandoElVideoVisto", &ActivaDesbloqueo::RecompensandoElVideoVisto);
    table.add("OcultaDesbloqueo", &ActivaDesbloqueo::OcultaDesbloqueo);
}

void ActivaDesbloqueo::ActivaRegaloRecompensa() {
    engine::Prefs& prefs = engine().prefs();
    // A value other than kLocked ends the call, so a second reward for the same key plays no sound
    // and triggers no action.
    if (prefs.getInt(keyCategoria, kLocked) != kLocked) {
        return;
    }
    // Stored before anything else: an app closed during the pause keeps the unlock.
    prefs.setInt(keyCategoria, kUnlocked);
    // The previous unlock hid this object; its audio source must play again.
    cancelInvoke("OcultaDesbloqueo");
    gameObject().setActive(true);
    invoke("ActivandoDesbloqueo", kUnlockDelaySeconds);
}

void ActivaDesbloqueo::NombreKeyDesbloqueo(const std::string& keyDesbloqueo) {
    keyCategoria = keyDesbloqueo;
}

void ActivaDesbloqueo::ActivandoDesbloqueo() {
    if (auto* source = getComponent<engine::audio::AudioSource>()) {
        source->playOneShot(SonidoDesbloqueo);
    }
    RecompensandoElVideoVisto();
}

void ActivaDesbloqueo::RecompensandoElVideoVisto() {
    if (engine::GameObject* button = botonFiltroActualizar.get()) {
        switch (tipoDeEstadoBoton) {
        case TIPO_ESTADO_BOTON::ESTADO_FILTRO:
            if (auto* filter = lockable(*button, TIPO_ESTADO_BOTON::ESTADO_FILTRO)) {
                // The state is set before the action starts, so the action runs on a button
                // already marked as unlocked.
                filter->estableceEstadoBoton(kUnlocked);
                filter->ArrancaBotonAccion();
                // The indicator is lit only for a filter button whose lockable part was found; the
                // category case has no such step.
                if (auto* indicator = button->getComponent<IndicadorActivado>()) {
                    indicator->IndicaBotonActivado();
                }
            }
            break;
        case TIPO_ESTADO_BOTON::ESTADO_CATEG_BLOQ:
            if (auto* category = lockable(*button, TIPO_ESTADO_BOTON::ESTADO_CATEG_BLOQ)) {
                category->estableceEstadoBoton(kUnlocked);
                category->ArrancaBotonAccion();
            }
            break;
        }
    }
    // Hiding the object stops its audio source, so the sound plays out first.
    const double soundLength = SonidoDesbloqueo && getComponent<engine::audio::AudioSource>()
                                   ? SonidoDesbloqueo->length()
                                   : 0;
    // The length is 0 when the clip or the audio source is absent, and the object is then hidden
    // at once. A clip of 1.5 seconds hides it 1.5 seconds after this step, about 2.5 seconds after
    // the reward.
    if (soundLength > 0) {
        invoke("OcultaDesbloqueo", soundLength);
    } else {
        OcultaDesbloqueo();
    }
}

void ActivaDesbloqueo::OcultaDesbloqueo() {
    gameObject().setActive(false);
}

} // namespace services
