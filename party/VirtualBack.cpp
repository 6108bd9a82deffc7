#include "party/VirtualBack.hpp"

#include "engine/GameObject.hpp"

#include <string_view>

namespace party {

namespace {

bool isBackKeyController(const engine::Component& component) {
    std::string_view name = component.typeName();
    std::size_t colons = name.rfind("::");
    return (colons == std::string_view::npos ? name : name.substr(colons + 2)) ==
           "botonAtrasAndroid";
}

} // namespace

bool pressVirtualBack(engine::GameObject* controller) {
    if (!controller) {
        return false;
    }
    for (std::size_t i = 0; i < controller->componentCount(); ++i) {
        engine::Component& component = controller->component(i);
        if (!isBackKeyController(component)) {
            continue;
        }
        if (const auto* press = component.operations().find("ActivaBotonVirtualAtras")) {
            (*press)(component, nullptr);
            return true;
        }
    }
    return false;
}

} // namespace party
