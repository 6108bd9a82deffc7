#pragma once

namespace engine {
class Engine;
}

namespace ballgame {

// The ball game's front scenes: "ballIntro" (the title card), "mainMenuScene" (the menu with
// its shop, settings and ranking panels and the coin popups) and "mainMenuScene3D" (the menu
// whose buttons are world objects).
void registerBallMenuScenes(engine::Engine& e);

} // namespace ballgame
