#pragma once

#include "engine/Engine.hpp"
#include "engine/Ref.hpp"

namespace engine {

// The first instance wins and survives scene changes; a later copy destroys its own object.
// Returns whether `self` is the instance. Call it from awake.
template <class T>
bool claimSingleton(T& self, Ref<T>& instance) {
    if (instance && instance.get() != &self) {
        self.engine().destroy(self.gameObject());
        return false;
    }
    instance = Ref<T>(self);
    self.engine().dontDestroyOnLoad(self.gameObject());
    return true;
}

} // namespace engine
