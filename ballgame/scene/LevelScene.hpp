#pragma once

#include "ballgame/LevelTable.hpp"

namespace engine {
class Engine;
}

namespace ballgame {

// Builds the scene of one level of the table.
void buildLevelScene(engine::Engine& e, const LevelTable& table, const LevelEntry& level);
// Registers a scene for every level of the ball game's level table; the first is
// "scene1Prueba".
void registerBallScenes(engine::Engine& e);

} // namespace ballgame
