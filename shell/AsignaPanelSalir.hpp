#pragma once

#include "engine/Component.hpp"

namespace shell {

class botonAtrasAndroid;

// On a popup: tells the back-key controller, when the popup appears, at which level it lies, and
// returns the controller to its top level when the popup goes.
class AsignaPanelSalir : public engine::ComponentOf<AsignaPanelSalir> {
public:
    engine::Ref<engine::GameObject> objAtrasAndroid;
    bool esSecundario = false;
    bool esTerciario = false;
    bool esPoliticaInicio = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;
    void onDisable() override;

    void AsignandoPanelSalir();

private:
    botonAtrasAndroid* controller() const;

    // A template hidden before it ever appeared is no popup going away.
    bool appeared_ = false;
};

} // namespace shell
