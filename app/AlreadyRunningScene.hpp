#pragma once

namespace engine {
class Engine;
}

namespace app {

// What a second instance shows: the game is already running, in the device's language; then it
// quits by itself.
void buildAlreadyRunningScene(engine::Engine& engine);

} // namespace app
