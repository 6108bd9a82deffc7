#pragma once

#include "engine/Component.hpp"

#include <string>

namespace shell {

// A scene change that, when asked to, first lets the background music fade out and loads only
// once it is silent. Meanwhile the back key does nothing: the scene it would act on is leaving
// (its object comes before the back-key controller's, so it sees the press first).
class cambioEscena : public engine::ComponentOf<cambioEscena> {
public:
    bool activarFadeMusica = false;
    std::string nombreEscena;
    // Carries the music's AudioSource and its fadeMusica.
    engine::Ref<engine::GameObject> objetoMusicaFondo;
    // A load waits for the music to reach silence.
    bool activar = false;

    static void declareOperations(engine::OperationTable& table);

    void update() override;

    void irAEscena();
};

} // namespace shell
