#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"

namespace shell {

// Plays a control's sound on the game controller's general sounds source, which outlives the
// control.
class BuscaPadreSonidos : public engine::ComponentOf<BuscaPadreSonidos> {
public:
    static constexpr const char* kGameControllerTag = "CONTROLA_JUEGO";

    // Taken at creation from the game controller's `objetoSonidos`.
    engine::Ref<engine::GameObject> objetoSonidosGenerales;
    engine::audio::ClipPtr sonidoBotonMaster;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;

    void SonarSonidoPadre();

private:
    void takeGameControllerSounds();
};

} // namespace shell
