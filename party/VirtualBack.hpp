#pragma once

namespace engine {
class GameObject;
}

namespace party {

// Asks the back-key controller on `controller` for a virtual back press. False when there is no
// such controller.
bool pressVirtualBack(engine::GameObject* controller);

} // namespace party
