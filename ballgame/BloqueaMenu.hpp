#pragma once

#include "engine/Component.hpp"

namespace ballgame {

// On a popup over the ball game's menu: while it is shown, the menu's invisible buttons do not
// respond.
class BloqueaMenu : public engine::ComponentOf<BloqueaMenu> {
public:
    engine::Ref<engine::GameObject> controladorMenuPrincipal;

    void onEnable() override;
    void onDisable() override;

private:
    bool bloqueando_ = false;
};

} // namespace ballgame
