#pragma once

#include "ballgame/MenuPanel.hpp"

namespace ballgame {

// The ranking panel: the player's results, with a close button.
class menuRanking : public engine::ComponentOf<menuRanking, MenuPanel> {
protected:
    Area closeArea() const override { return {0.01f, 0.01f, 0.13f, 0.1f}; }
};

} // namespace ballgame
