#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/AnimatorController.hpp"

#include <memory>

namespace engine::ui {
class Animator;
class Gui;
} // namespace engine::ui

namespace ballgame {

// A panel of the ball game's menu that slides in over the menu and out again. While it is on
// screen its invisible buttons respond; the menu's own buttons wait until it has gone.
class MenuPanel : public engine::Component {
public:
    static constexpr double kSlideSeconds = 0.25;

    engine::Ref<engine::ui::Animator> animator;
    bool estoyEnPantalla = false;
    engine::Ref<engine::GameObject> controladorMenuPrincipal;
    // What shows the close button.
    engine::Ref<engine::GameObject> botonCerrar;

    struct Area {
        float x, y, w, h;
    };

    // "Fuera" (hidden), "Entrando" and "Saliendo", driven by the bools "entrarSetting" and
    // "salirSetting"; slides the anchored position between `hidden` and `shown`.
    static std::shared_ptr<const engine::ui::AnimatorController>
    slideController(engine::Vec2 shown, engine::Vec2 hidden);

    void awake() override;
    void update() override;
    void onGui() override;

    void moverSetting();

protected:
    // The close button's area.
    virtual Area closeArea() const = 0;
    // The panel's other buttons, drawn while it is on screen.
    virtual void drawButtons(engine::ui::Gui&) {}

    engine::Routine retrasoTiempoBotones();
    engine::Routine retrasoTiempoBotones2();
};

} // namespace ballgame
