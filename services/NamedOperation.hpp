#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace services {

// Calls the operation registered under `name` by the first component of `object` that has one,
// the way a timed call would; for components of folders this one cannot depend on. False when
// the object is empty or none of its components has the operation.
bool callOperation(engine::GameObject* object, std::string_view name);

// The component of `object` that implements Interface and whose class is named `className`
// (without its namespace); null when there is none.
template <class Interface>
Interface* componentNamed(engine::GameObject& object, std::string_view className);

// The unqualified class name of a component ("EstadoCategoriaBloq" for party::EstadoCategoriaBloq).
std::string_view unqualifiedName(std::string_view typeName);

} // namespace services

#include "engine/GameObject.hpp"

template <class Interface>
Interface* services::componentNamed(engine::GameObject& object, std::string_view className) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component& component = object.component(i);
        if (unqualifiedName(component.typeName()) != className) {
            continue;
        }
        if (auto* found = dynamic_cast<Interface*>(&component)) {
            return found;
        }
    }
    return nullptr;
}
