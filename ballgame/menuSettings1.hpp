#pragma once

#include "ballgame/menuSettings.hpp"

namespace ballgame {

// The settings panel of the menu's second form; it behaves as the first.
class menuSettings1 : public engine::ComponentOf<menuSettings1, menuSettings> {};

} // namespace ballgame
