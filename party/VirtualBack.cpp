/*
 * Finds the virtual back component on an object that may be null, triggers it, and tells the
 * caller whether there was one.
 */
#include "party/VirtualBack.hpp"

#include "engine/GameObject.hpp"
#include "services/AtrasVirtual.hpp"

namespace party {

bool pressVirtualBack(engine::GameObject* controller) {
    auto* press = controller ? controller->getComponent<services::AtrasVirtual>() : nullptr;
    if (!press) {
        return false;
    }
    press->ActivaBotonVirtualAtras();
    return true;
}

} // namespace party
