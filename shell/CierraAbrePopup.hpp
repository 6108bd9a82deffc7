#pragma once

#include "engine/Component.hpp"

namespace shell {

// A timed popup switch: opens the popup of this object's opener after a delay, or, in closing
// mode, closes the live copy of another popup after the delay.
class CierraAbrePopup : public engine::ComponentOf<CierraAbrePopup> {
public:
    engine::Ref<engine::GameObject> popupCierra;
    float tiempoCierra = 0;
    bool seCierraSolo = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void AccionCierraAbre();
    void AccionAbreNuevoPopup();
    void CerrandoP();
};

} // namespace shell
