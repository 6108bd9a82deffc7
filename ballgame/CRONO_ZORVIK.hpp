#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"

#include <cstdint>

namespace ballgame {

// A general countdown display: a radial bar, a number, a running sound and a closing sound.
// Whatever sets `activadoEfecto` starts it; `finalizadoCrono` says it has ended.
class CRONO_ZORVIK : public engine::ComponentOf<CRONO_ZORVIK> {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object timerIcon;
    Object timerBar; // a filled Image
    Object textoCrono;
    float SegundosEfecto = 5;
    float crono = 0;
    float recorrido = 0;
    bool mostrarCirculo = true;
    bool mostrarTiempo = true;
    bool sonidoDuranteCrono = true;
    bool sonidoAlFinalizar = true;
    engine::audio::ClipPtr sonidoCrono;
    engine::audio::ClipPtr sonidoFinal;
    std::int32_t conmutaSonidoCrono = 0;
    bool activaSonar = false;
    bool activarFinal = false;
    bool activadoEfecto = false;
    float chivatoTiempoComodin = 0;
    bool finalizadoCrono = false;
    engine::Ref<engine::audio::AudioSource> source;

    static void declareOperations(engine::OperationTable& table);
    void start() override;
    void update() override;

    void CronoComodin();
    void UpdateTime();
    void ActivaSonidoCrono();
    void FinalizadoTiempo();
    void StopSonidos();
};

} // namespace ballgame
