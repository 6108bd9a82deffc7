#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace ballgame {

// Asks the ad manager for a rewarded video and, once it has been watched to its reward, hands the
// prize to the VerVideo on the same popup. When no video can be shown, `aviso` says why for
// `duracionAviso` seconds, so the tap is not lost on the player.
class PremioPorVideo : public engine::ComponentOf<PremioPorVideo> {
public:
    static void declareOperations(engine::OperationTable& table);

    void PideVideo();
    void update() override;

    bool esperando() const { return esperando_; }

    engine::Ref<engine::ui::Text> aviso;
    std::string avisoNoListo;
    std::string avisoSinRed;
    float duracionAviso = 3;

private:
    void avisa();
    void ocultaAviso();

    bool esperando_ = false;
    float avisoRestante_ = 0;
};

} // namespace ballgame
