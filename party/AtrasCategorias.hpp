#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "shell/AtrasDeCategorias.hpp"

#include <vector>

namespace party {

// The back key on the category screen: leads back to the main menu once a category panel has
// been closed, with the back sound and the banner.
class AtrasCategorias : public engine::ComponentOf<AtrasCategorias>,
                        public shell::AtrasDeCategorias {
public:
    std::vector<engine::Ref<engine::GameObject>> botonesAtrasAndroid;
    engine::audio::ClipPtr sonidoAtrasAut;
    engine::Ref<engine::GameObject> admobZorvikObj;
    engine::Ref<engine::GameObject> controlaJuegoObj;
    bool activandoAtrasCategori = false;
    engine::Ref<engine::GameObject> botonAtrasCategori;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void update() override;

    void ActivaAtrasCateg();
    void DesactivaAtrasCateg() override;
    // The on-screen back control of the category screen does what the back key does.
    void PulsaAtras();

private:
    void playBackSound();
};

} // namespace party
