#pragma once

#include "ballgame/mainMenuController.hpp"

namespace ballgame {

// The main menu in its second form: the menu's buttons are world objects, and a touch counts
// when the camera's ray through it hits one of them.
class mainMenuController1 : public engine::ComponentOf<mainMenuController1, mainMenuController> {
public:
    Object camaraPrincipal;

    void onGui() override {}
    void update() override;

    // The touch at this canvas point; false when it hit no menu object.
    bool tocaEn(engine::Vec2 canvasPoint);
};

} // namespace ballgame
