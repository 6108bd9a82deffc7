#pragma once

namespace engine {
class GameObject;
}

namespace party {

// Asks the back-key controller on `controller` (a component named botonAtrasAndroid) for a
// virtual back press, through its operation "ActivaBotonVirtualAtras" called by name, so that
// this folder needs no header of it. False when there is no such controller.
bool pressVirtualBack(engine::GameObject* controller);

} // namespace party
