#pragma once

#include "app/Options.hpp"

namespace engine {
class Engine;
}

namespace app {

// Every scene the program can show, by name.
void registerScenes(engine::Engine& engine);

// Runs the game as the options say; returns the process exit status.
int run(const Options& options);

} // namespace app
