/*
 * Lets this folder reach components whose classes it cannot include, by the name of an operation
 * or by the bare name of the class.
 */
#include "services/NamedOperation.hpp"

#include "engine/GameObject.hpp"

namespace services {

bool callOperation(engine::GameObject* object, std::string_view name) {
    if (!object) {
        return false;
    }
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        engine::Component& component = object->component(i);
        if (const auto* operation = component.operations().find(name)) {
            (*operation)(component, nullptr);
            return true;
        }
    }
    return false;
}

std::string_view unqualifiedName(std::string_view typeName) {
    // The last pair of colons counts, so "a::b::C" gives "C"; a name without a namespace comes
    // back whole.
    const std::size_t colons = typeName.rfind("::");
    return colons == std::string_view::npos ? typeName : typeName.substr(colons + 2);
}

} // namespace services
