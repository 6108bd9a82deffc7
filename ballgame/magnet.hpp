#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// The magnet marker on a pulled ball: it goes at the next question or when the wings are used,
// leaving stars behind and freeing the magnet button.
class magnet : public engine::ComponentOf<magnet> {
public:
    engine::Ref<engine::GameObject> iman;
    engine::Ref<engine::GameObject> generadorRayos;
    engine::Ref<engine::GameObject> estrellitas;

    static void declareOperations(engine::OperationTable& table);
    void start() override;
    void onDestroy() override;
    void destroyMagnets();
};

} // namespace ballgame
