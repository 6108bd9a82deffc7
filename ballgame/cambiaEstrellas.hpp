#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// Placed in the menus' scenes; has no behaviour of its own.
class cambiaEstrellas : public engine::ComponentOf<cambiaEstrellas> {};

} // namespace ballgame
