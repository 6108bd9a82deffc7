#pragma once

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace shell {

// The game controller's general sounds object, on which controls play their clicks so that the
// sound outlives the control. Header only, so that the game folders implement it without this
// folder depending on them.
class SonidosGenerales {
public:
    virtual ~SonidosGenerales() = default;

    virtual engine::Ref<engine::GameObject> objetoSonidosGenerales() const = 0;
};

} // namespace shell
