/*
 * Draws the end screen's buttons in each GUI pass, passing "scene2Prueba".
 */
#include "ballgame/winLevelUI.hpp"

#include "ballgame/EndScreenButtons.hpp"

namespace ballgame {

void winLevelUI::onGui() {
    endScreenButtons(engine(), "scene2Prueba");
}

} // namespace ballgame
