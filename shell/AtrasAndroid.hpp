#pragma once

#include "engine/Component.hpp"

#include <string>

namespace shell {

// The back key in the ball game's scenes: on the buttons that lead out it asks first (shows the
// leave confirmation); elsewhere it goes to another scene after the scene changer's delay.
class AtrasAndroid : public engine::ComponentOf<AtrasAndroid> {
public:
    // The ball game's scene changer waits this long before it loads.
    static constexpr double kSceneChangeDelay = 1;

    engine::Ref<engine::GameObject> deseaSalirObject;
    std::string nombreEscena;
    engine::Ref<engine::GameObject> objetoCambioDeNivel;

    static void declareOperations(engine::OperationTable& table);

    void update() override;

    void AbreEscena();
    void irAMainMenu();
    // Invoked by name once the delay has passed.
    void CargaEscenaPendiente();

private:
    std::string pendingScene_;
};

} // namespace shell
