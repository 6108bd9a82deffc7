/*
 * Opens the menu controller's popup state when this object is enabled and closes it again when it
 * is disabled. bloqueando_ links the two halves: it is set only if a controller was found, so a
 * close is never sent without a matching open.
 */
#include "ballgame/BloqueaMenu.hpp"

#include "ballgame/mainMenuController.hpp"
#include "engine/GameObject.hpp"

namespace ballgame {

namespace {
mainMenuController* controllerOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* menu = object.get();
    return menu ? menu->getComponent<mainMenuController>() : nullptr;
}
} // namespace

void BloqueaMenu::onEnable() {
    if (auto* menu = controllerOf(controladorMenuPrincipal)) {
        menu->abrePopup();
        bloqueando_ = true;
    }
}

void BloqueaMenu::onDisable() {
    if (!bloqueando_) {
        return;
    }
    bloqueando_ = false;
    if (auto* menu = controllerOf(controladorMenuPrincipal)) {
        menu->cierraPopup();
    }
}

} // namespace ballgame
