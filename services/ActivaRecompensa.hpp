#pragma once

#include "engine/Component.hpp"

namespace services {

// Swaps one popup for another once per enabling: closes the live copy of `popUpCierra`, opens the
// popup of this object's own popup opener, and hides itself.
class ActivaRecompensa : public engine::ComponentOf<ActivaRecompensa> {
public:
    engine::Ref<engine::GameObject> popUpCierra;
    bool estadoRecompensa = false;

    static void declareOperations(engine::OperationTable& table);

    void update() override;
    void onDisable() override;

    void ActivandoActivador();
};

} // namespace services
