#pragma once

#include "engine/Component.hpp"

#include <string>

namespace ballgame {

// A plain end screen of two invisible buttons: play the first level again, or the menu.
class gameOverUI : public engine::ComponentOf<gameOverUI> {
public:
    std::string transparentButtons; // the skin; not applied
    void onGui() override;
};

} // namespace ballgame
