#pragma once

#include "engine/Component.hpp"

namespace party {

// The voice switch control: turns the spoken questions on or off for the rest of the run and
// shows a strike-through mark while they are off. The game controller keeps the switch.
class HablaConmuta : public engine::ComponentOf<HablaConmuta> {
public:
    static constexpr const char* kKey = "Hablar";

    // The control shows "off".
    bool desactivado = false;
    engine::Ref<engine::GameObject> objetoTachar;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void ConmutaHablar();

private:
    void showOff(bool off);
};

} // namespace party
