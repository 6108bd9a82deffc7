#pragma once

namespace engine {
class Engine;
}

namespace ballgame {

// The ball game's categories: a button per category of the level table, locked ones bought
// with coins, open ones leading to their first level.
inline constexpr const char* kCategoryScene = "categoriasBolas";
void registerBallCategoryScene(engine::Engine& e);

} // namespace ballgame
