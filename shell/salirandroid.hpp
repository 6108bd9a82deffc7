#pragma once

#include "engine/Component.hpp"

namespace shell {

class botonAtrasAndroid;

// Leaves the app on a back press while the exit confirmation is open.
class salirandroid : public engine::ComponentOf<salirandroid> {
public:
    engine::Ref<engine::GameObject> objetoAtrasAndroid;

    static void declareOperations(engine::OperationTable& table);

    void update() override;

    void SalirAplicacion();

private:
    botonAtrasAndroid* controller() const;
};

} // namespace shell
