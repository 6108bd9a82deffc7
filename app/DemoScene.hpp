#pragma once

namespace engine {
class Engine;
}

namespace app {

// A scene with one ticking object, to prove the loop runs before any game is built.
void buildDemoScene(engine::Engine& engine);

} // namespace app
