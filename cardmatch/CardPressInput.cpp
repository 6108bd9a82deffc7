/*
 * Polls for a new pointer press each frame, finds the interface object under it and passes the
 * press to the card that object belongs to.
 */
#include "cardmatch/CardPressInput.hpp"

#include "cardmatch/Card.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiSystem.hpp"

namespace PairFlip {

void CardPressInput::update() {
    const auto* input = engine().services().get<engine::input::Input>();
    if (!input || !input->pointerPressedThisFrame()) {
        return;
    }
    auto* ui = engine().services().get<engine::ui::UiSystem>();
    engine::GameObject* hit = ui ? ui->hitTest(input->pressPosition()) : nullptr;
    // The hit test covers the whole interface, so hits outside this object's subtree are dropped.
    if (!hit || !hit->isDescendantOf(gameObject())) {
        return;
    }
    if (Card* card = hit->getComponentInParent<Card>()) {
        card->OnPress(true);
    }
}

} // namespace PairFlip
