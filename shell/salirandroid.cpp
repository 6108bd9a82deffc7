#include "shell/salirandroid.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "shell/botonAtrasAndroid.hpp"

namespace shell {

void salirandroid::declareOperations(engine::OperationTable& table) {
    table.add("SalirAplicacion", &salirandroid::SalirAplicacion);
}

botonAtrasAndroid* salirandroid::controller() const {
    engine::GameObject* object = objetoAtrasAndroid.get();
    return object ? object->getComponent<botonAtrasAndroid>() : nullptr;
}

void salirandroid::update() {
    const auto* input = engine().services().get<engine::input::Input>();
    if (!input || !input->backReleasedThisFrame()) {
        return;
    }
    // The release that opened the confirmation is not the answer to it, whichever of the two
    // components runs first in the frame.
    const botonAtrasAndroid* back = controller();
    if (back && back->confirmationOpenBeforeThisFrame()) {
        SalirAplicacion();
    }
}

void salirandroid::SalirAplicacion() {
    engine().quit();
    engine().log().info("es salir");
}

} // namespace shell
