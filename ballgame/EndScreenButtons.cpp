/*
 * Offers two buttons through the Gui service and loads the scene of the one pressed; without that
 * service it does nothing.
 */
#include "ballgame/EndScreenButtons.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Gui.hpp"

namespace ballgame {

void endScreenButtons(engine::Engine& engine, std::string_view firstScene) {
    auto* gui = engine.services().get<engine::ui::Gui>();
    if (!gui) {
        return;
    }
    if (gui->button(0.1f, 0.5f, 0.8f, 0.1f)) {
        engine.loadScene(firstScene);
    }
    if (gui->button(0.1f, 0.65f, 0.8f, 0.1f)) {
        engine.loadScene("mainMenuScene");
    }
}

} // namespace ballgame
