#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

#include <cstdint>

namespace ballgame {

// Coins for a watched video, on the video popup.
class VerVideo : public engine::ComponentOf<VerVideo> {
public:
    engine::audio::ClipPtr SonidoCompra;
    std::int32_t premioMonedasVideo = 0;
    std::int32_t monedasAcumuladasAntes = 0;
    bool vistoVideo = false;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void AcumulaPorVideo();
    void CerrarCompra();
};

} // namespace ballgame
