#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>

namespace ballgame {

// A coin gift, granted in the first frame of every enabling of its object.
class RegalaMonedas : public engine::ComponentOf<RegalaMonedas> {
public:
    engine::Ref<engine::ui::Text> monedasAntesRegalo;
    engine::audio::ClipPtr SonidoCompra;
    std::int32_t monedasRegalarVideo = 0;
    std::int32_t monedasAcumuladasAntes = 0;
    bool estadoRegalo = false;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void update() override;
    void onDisable() override;
    void RegalandoMonedas();
};

} // namespace ballgame
