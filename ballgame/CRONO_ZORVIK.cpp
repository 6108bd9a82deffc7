/*
 * Runs a countdown as a small state machine driven from update. While activadoEfecto is false,
 * each frame resets the clock, empties the bar and silences the source; once it is true, the bar
 * fills and crono falls to 0.5. Then the closing sound plays, if there is one, and
 * FinalizadoTiempo raises finalizadoCrono and returns the timer to idle. Both sounds share one
 * AudioSource, so the closing clip replaces the running one.
 */
#include "ballgame/CRONO_ZORVIK.hpp"

#include "ballgame/SceneParts.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"

#include <cmath>
#include <cstdio>

namespace ballgame {

void CRONO_ZORVIK::declareOperations(engine::OperationTable& table) {
    table.add("FinalizadoTiempo", &CRONO_ZORVIK::FinalizadoTiempo);
}

void CRONO_ZORVIK::start() {
    if (!source) {
        source = getComponent<engine::audio::AudioSource>();
    }
    // Order matters: the fill rate needs the configured length, before the half second is added.
    // With 5 seconds, crono is 5.5, recorrido 0.2 and SegundosEfecto ends at 5.5. The count stops
    // at 0.5, so it still lasts 5 seconds, just as long as the bar takes to fill.
    crono = SegundosEfecto + 0.5f;
    recorrido = SegundosEfecto > 0 ? 1 / SegundosEfecto : 0;
    SegundosEfecto += 0.5f;
}

void CRONO_ZORVIK::update() {
    CronoComodin();
}

void CRONO_ZORVIK::StopSonidos() {
    // Back to 0 so that ActivaSonidoCrono can start the running sound again on the next countdown.
    conmutaSonidoCrono = 0;
    if (source) {
        source->stop();
    }
}

void CRONO_ZORVIK::CronoComodin() {
    auto* bar = parts::of<engine::ui::Image>(timerBar);
    if (!activadoEfecto) {
        activaSonar = false;
        StopSonidos();
        crono = SegundosEfecto;
        if (mostrarTiempo) {
            engine::showIfAlive(textoCrono, false);
        }
        if (mostrarCirculo && bar) {
            bar->fillAmount = 0;
        }
        return;
    }
    if (mostrarCirculo && timerIcon && bar) {
        bar->fillAmount += recorrido * static_cast<float>(engine().time().deltaTime);
    }
    UpdateTime();
    if (crono > 0.5f) {
        activaSonar = true;
        ActivaSonidoCrono();
        crono -= static_cast<float>(engine().time().deltaTime);
        chivatoTiempoComodin = crono;
    } else if (sonidoAlFinalizar && sonidoFinal) {
        if (!activarFinal) {
            activarFinal = true;
            if (source) {
                // The running sound left the shared source looping; without this the closing clip
                // would repeat.
                source->loop = false;
                source->clip = sonidoFinal;
                source->play();
            }
            // Once: a call scheduled again in every frame of the ending would end it late.
            invoke("FinalizadoTiempo", sonidoFinal->length());
        }
    } else {
        FinalizadoTiempo();
    }
}

void CRONO_ZORVIK::UpdateTime() {
    if (!textoCrono) {
        return;
    }
    if (!mostrarTiempo) {
        textoCrono->setActive(false);
        return;
    }
    textoCrono->setActive(true);
    char text[24];
    // Rounds to the nearest whole number, so 4.6 shows as 5 and 4.4 as 4.
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(crono));
    parts::write(textoCrono, text);
}

void CRONO_ZORVIK::ActivaSonidoCrono() {
    if (sonidoCrono && conmutaSonidoCrono == 0 && activaSonar && sonidoDuranteCrono && source) {
        source->clip = sonidoCrono;
        source->loop = true;
        source->play();
        conmutaSonidoCrono = 1;
    }
}

void CRONO_ZORVIK::FinalizadoTiempo() {
    // Stays true until something outside this class clears it, so whoever waits for a second
    // countdown must reset it first.
    finalizadoCrono = true;
    activarFinal = false;
    StopSonidos();
    activadoEfecto = false;
}

} // namespace ballgame
