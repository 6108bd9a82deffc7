/*
 * A question card whose public parts, keys and shares are filled from outside its own code. The
 * card only switches the visibility of some parts, while the press methods pass through round() to
 * the controller.
 */
#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace party {

// A forward declaration is enough here, as only a pointer to it is used.
class ControladorJuegoVerdades;

// The card of one question: holds its parts, its Yes/No shares and their stored keys, and hands
// its buttons on to the round controller of `padreCategoriaJuego`.
class ModificadorPregunta : public engine::ComponentOf<ModificadorPregunta> {
public:
    // Must carry the ControladorJuegoVerdades; if not, presses end in a warning.
    engine::Ref<engine::GameObject> padreCategoriaJuego;
    // Counted from 1: the button for the previous question shows only above 1.
    std::int32_t numeroPregunta = 0;
    std::string keyValorSi;
    std::string KeyValorNo;
    engine::Ref<engine::GameObject> objetoNumeroDePreguntaActiva;
    engine::Ref<engine::GameObject> objetoTextoPregunta;
    std::int32_t valorSi = 0;
    std::int32_t ValorNo = 0;
    engine::Ref<engine::GameObject> padreMensajeSiCoincide;
    engine::Ref<engine::GameObject> padreMensajeNoCoincide;
    // Hidden by awake() and shown by start().
    engine::Ref<engine::GameObject> panelBotonesSiNo;
    engine::Ref<engine::GameObject> panelMarcoRespuestas;
    engine::Ref<engine::GameObject> objResGr;
    engine::Ref<engine::GameObject> objResPeq;
    engine::Ref<engine::GameObject> objTextResul;
    engine::Ref<engine::GameObject> objetoTextoRespuesta;
    engine::Ref<engine::GameObject> fondoPregResul;
    engine::Ref<engine::GameObject> fondoEstrellas1;
    engine::Ref<engine::GameObject> fondoEstrellas2;
    engine::Ref<engine::GameObject> fondoEstrellas3;
    engine::Ref<engine::GameObject> botonPreguntaAnterior;
    // Its active state is set again from the voice setting on each update, so a change made
    // elsewhere does not last.
    engine::Ref<engine::GameObject> botonPlay;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void update() override;

    void PulsaSi();
    void PulsaNo();
    void OtraPregunta();
    void PasandoDeResponder();
    void PreguntaAnterior();
    void PulsaCompartir();
    void PlayPregunta();

private:
    ControladorJuegoVerdades* round() const;
};

} // namespace party
