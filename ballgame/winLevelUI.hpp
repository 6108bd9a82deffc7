#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// A plain win screen of two invisible buttons: the second level, or the menu.
class winLevelUI : public engine::ComponentOf<winLevelUI> {
public:
    void onGui() override;
};

} // namespace ballgame
