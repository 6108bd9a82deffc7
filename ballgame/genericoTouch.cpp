/*
 * Each frame, looks up the collider under a press or release and logs it if its object bears
 * boton1's name. Objects are compared by name, so another with the same name matches too.
 */
#include "ballgame/genericoTouch.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/world/WorldInput.hpp"

namespace ballgame {

void genericoTouch::update() {
    const auto* input = engine().services().get<engine::input::Input>();
    if (!input || !boton1) {
        return;
    }
    const bool began = input->pointerPressedThisFrame();
    const bool ended = input->pointerReleasedThisFrame();
    if (!began && !ended) {
        return;
    }
    // When both fall in one frame, the press wins and the release is not logged.
    engine::Vec2 at = began ? input->pressPosition() : input->releasePosition();
    engine::physics::Collider* hit = engine::world::WorldInput::pick(engine(), at);
    if (hit && hit->gameObject().name() == boton1->name()) {
        engine().log().info((began ? "ha pulsado el Boton: " : "ha despulsado el Boton: ") +
                            boton1->name());
    }
}

} // namespace ballgame
