/*
 * Reruns a screen's arrange callback when the text scale it was last arranged for differs from the
 * current one.
 */
#include "engine/ui/TextScaleLayout.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine::ui {

void TextScaleLayout::onEnable() {
    if (auto* ui = engine().services().get<UiSystem>()) {
        ui->follow(*this);
        follow(ui->readability().textScale);
    } else {
        follow(1);
    }
}

void TextScaleLayout::onDisable() {
    // Arranged again on the way back in, whatever the scale did meanwhile.
    arrangedFor_.reset();
}

void TextScaleLayout::follow(float textScale) {
    // An empty optional equals no scale, so the first call arranges; without a callback nothing is
    // recorded, and a later call still can.
    if (arrangedFor_ == textScale || !arrange) {
        return;
    }
    arrangedFor_ = textScale;
    arrange(gameObject(), textScale);
}

TextScaleLayout& followTextScale(GameObject& screen, std::function<void(float textScale)> arrange) {
    arrange(1);
    auto& layout = screen.addComponent<TextScaleLayout>();
    layout.arrange = [arrange = std::move(arrange)](GameObject&, float scale) { arrange(scale); };
    return layout;
}

} // namespace engine::ui
