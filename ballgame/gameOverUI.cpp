/*
 * Draws the shared end-screen buttons on each GUI call, passing "scene1Prueba".
 */
#include "ballgame/gameOverUI.hpp"

#include "ballgame/EndScreenButtons.hpp"

namespace ballgame {

void gameOverUI::onGui() {
    endScreenButtons(engine(), "scene1Prueba");
}

} // namespace ballgame
