/*
 * On each update, a released back key goes to the photo review panel if that is showing, otherwise
 * to the offer, and it is consumed only when one of them takes it.
 */
#include "party/PhotoReviewBack.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "shell/ZorvikScreenShare.hpp"

namespace party {

void PhotoReviewBack::update() {
    auto* input = engine().services().get<engine::input::Input>();
    if (!input || !input->backReleasedThisFrame()) {
        return;
    }
    shell::ZorvikScreenShare* photo = review.get();
    const engine::GameObject* panel = photo ? photo->ReviewPanel.get() : nullptr;
    if (panel && panel->activeInHierarchy()) {
        // The else below keeps one release from acting on both.
        input->consumeBack();
        photo->PauseGame();
    } else if (engine::GameObject* shown = offer.get(); shown && shown->activeInHierarchy()) {
        input->consumeBack();
        shown->setActive(false);
    }
}

} // namespace party
