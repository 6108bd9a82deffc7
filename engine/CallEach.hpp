#pragma once

#include "engine/GameObject.hpp"
#include "engine/Guard.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Calls `call(receiver)` on each active, enabled component of `object` that implements the
// interface I, each guarded. Components added or removed by a call do not disturb the rest.
template <class I, class F>
void callEach(Log& log, const GameObject& object, std::string_view what, F&& call) {
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.component(i);
        if (dynamic_cast<I*>(&component)) {
            receivers.emplace_back(component);
        }
    }
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.get();
        if (!component || !component->isActiveAndEnabled()) {
            continue;
        }
        guarded(log, std::string(component->typeName()) + "." + std::string(what),
                [&] { call(*dynamic_cast<I*>(component)); });
    }
}

} // namespace engine
