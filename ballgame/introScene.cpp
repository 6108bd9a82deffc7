/*
 * Waits kSeconds in a routine, then loads the named scene; an empty name logs a warning and leaves
 * the title card up.
 */
#include "ballgame/introScene.hpp"

#include "engine/Engine.hpp"

namespace ballgame {

void introScene::start() {
    startRoutine(sigue());
}

engine::Routine introScene::sigue() {
    co_await engine::seconds(kSeconds);
    if (nombreEscena.empty()) {
        engine().log().warning("introScene: no scene to go to (nombreEscena)");
        co_return;
    }
    engine().loadScene(nombreEscena);
}

} // namespace ballgame
