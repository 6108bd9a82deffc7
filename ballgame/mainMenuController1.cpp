/*
 * Feeds touches on world objects into the press methods inherited from the first menu. update()
 * passes each new press to tocaEn(), which picks the collider under the point and looks for a
 * button of the same name.
 */
#include "ballgame/mainMenuController1.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/world/WorldInput.hpp"

namespace ballgame {

void mainMenuController1::update() {
    const auto* input = engine().services().get<engine::input::Input>();
    if (input && input->pointerPressedThisFrame()) {
        tocaEn(input->pressPosition());
    }
}

bool mainMenuController1::tocaEn(engine::Vec2 canvasPoint) {
    // A panel over the menu takes the touch, as in the first form.
    if (!botonesMenuActivos) {
        return false;
    }
    engine::physics::Collider* hit = engine::world::WorldInput::pick(engine(), canvasPoint);
    if (!hit) {
        return false;
    }
    const engine::GameObject& object = hit->gameObject();
    struct Entry {
        const Object* button;
        void (mainMenuController::*press)();
    };
    // Holds addresses of this instance's fields, so it is rebuilt on each call. Only these five
    // buttons answer here; a touch on another object returns false.
    const Entry entries[] = {
        {&botonJugar, &mainMenuController::pulsaJugar},
        {&cuadroTienda, &mainMenuController::pulsaTienda},
        {&cuadroPoderes, &mainMenuController::pulsaPoderes},
        {&cuadroPremios, &mainMenuController::pulsaPremios},
        {&cuadroRanking, &mainMenuController::pulsaRanking},
    };
    for (const Entry& e : entries) {
        const engine::GameObject* button = e.button->get();
        // Names are compared, not objects: anything with a button's name counts as that button,
        // and the first match wins.
        if (button && button->name() == object.name()) {
            engine().log().info("ha pulsado el Boton: " + object.name());
            (this->*e.press)();
            return true;
        }
    }
    return false;
}

} // namespace ballgame
