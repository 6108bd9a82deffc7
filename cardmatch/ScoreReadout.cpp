/*
 * Copies the controller's last score and its grouped record into two optional labels, and does
 * nothing without a controller.
 */
#include "cardmatch/ScoreReadout.hpp"

#include "cardmatch/NumberFormat.hpp"
#include "engine/ui/Text.hpp"

namespace PairFlip {

namespace {

void show(const engine::Ref<engine::GameObject>& object, const std::string& text) {
    if (!object) {
        return;
    }
    // refresh runs on each update, so the label is written only when its text differs.
    if (auto* label = object->getComponent<engine::ui::Text>(); label && label->text != text) {
        label->text = text;
    }
}

} // namespace

void ScoreReadout::refresh() {
    if (!gameManager) {
        return;
    }
    show(scoreText, gameManager->ultimaPuntuacion);
    show(recordText, NumberFormat::grouped(gameManager->recordMax));
}

} // namespace PairFlip
