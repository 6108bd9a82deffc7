/*
 * Sets which parts of a question card show at first and hands each button press to the round
 * controller on padreCategoriaJuego. No answer is counted here: each press looks the controller up
 * through round(), and without one it logs a warning and does nothing. The play button follows the
 * voice setting on every update.
 */
#include "party/ModificadorPregunta.hpp"

#include "engine/Engine.hpp"
#include "party/ControlaJuego.hpp"
#include "party/ControladorJuegoVerdades.hpp"
#include "party/ObjectParts.hpp"

namespace party {

namespace {

using parts::setShown;

// Without a ControlaJuego instance the voice counts as off, which hides the play button.
bool voiceOn() {
    return ControlaJuego::instance && ControlaJuego::instance->activarTextoHablado;
}

} // namespace

void ModificadorPregunta::declareOperations(engine::OperationTable& table) {
    table.add("PulsaSi", &ModificadorPregunta::PulsaSi);
    table.add("PulsaNo", &ModificadorPregunta::PulsaNo);
    table.add("OtraPregunta", &ModificadorPregunta::OtraPregunta);
    table.add("PasandoDeResponder", &ModificadorPregunta::PasandoDeResponder);
    table.add("PreguntaAnterior", &ModificadorPregunta::PreguntaAnterior);
    table.add("PulsaCompartir", &ModificadorPregunta::PulsaCompartir);
    table.add("PlayPregunta", &ModificadorPregunta::PlayPregunta);
}

// Leaves only the background showing among these parts. The Yes/No panel stays hidden until
// start() shows it.
void ModificadorPregunta::awake() {
    setShown(fondoPregResul, true);
    for (const auto* part :
         {&fondoEstrellas1, &fondoEstrellas2, &fondoEstrellas3, &panelMarcoRespuestas,
          &panelBotonesSiNo, &padreMensajeSiCoincide, &padreMensajeNoCoincide}) {
        setShown(*part, false);
    }
}

void ModificadorPregunta::start() {
    setShown(panelMarcoRespuestas, false);
    setShown(panelBotonesSiNo, true);
    // numeroPregunta must be set before start() runs, as it is read once here: card 1 hides the
    // button, card 2 shows it.
    setShown(botonPreguntaAnterior, numeroPregunta > 1);
}

void ModificadorPregunta::update() {
    // Compared first, so setActive runs only when the setting has changed.
    if (botonPlay && botonPlay->activeSelf() != voiceOn()) {
        botonPlay->setActive(voiceOn());
    }
}

// Null when the parent is unset or carries no controller, so callers must test the result.
ControladorJuegoVerdades* ModificadorPregunta::round() const {
    auto* found = padreCategoriaJuego
                      ? padreCategoriaJuego->getComponent<ControladorJuegoVerdades>()
                      : nullptr;
    if (!found) {
        engine().log().warning("ModificadorPregunta: no round controller on padreCategoriaJuego");
    }
    return found;
}

void ModificadorPregunta::PulsaSi() {
    if (auto* r = round()) {
        r->PulsadoSi();
    }
}

void ModificadorPregunta::PulsaNo() {
    if (auto* r = round()) {
        r->PulsadoNo();
    }
}

void ModificadorPregunta::OtraPregunta() {
    if (auto* r = round()) {
        r->SiguientePregunta();
    }
}

void ModificadorPregunta::PasandoDeResponder() {
    if (auto* r = round()) {
        r->PulsaPasarPregunta();
    }
}

void ModificadorPregunta::PreguntaAnterior() {
    if (auto* r = round()) {
        r->PulsaPreguntaAnterior();
    }
}

void ModificadorPregunta::PulsaCompartir() {
    if (auto* r = round()) {
        r->PulsadoCompartir();
    }
}

void ModificadorPregunta::PlayPregunta() {
    if (auto* r = round()) {
        // The stop call has to come first; after EmpiezaHablar it would reach the speech just
        // begun.
        r->ParaPreguntaHablar();
        r->EmpiezaHablar();
    }
}

} // namespace party
