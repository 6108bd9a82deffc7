/*
 * Times how long the button is held, flips the stored family-mode setting once the hold is long
 * enough, and loads the scene again after a short delay, with one function drawing the ring and
 * notices for each state.
 */
#include "party/FamilyModeSwitch.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "party/FamilyMode.hpp"

namespace party {

namespace {

constexpr float kReloadDelay = 0.3f;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

void FamilyModeSwitch::declareOperations(engine::OperationTable& table) {
    table.add("RecargaEscena", &FamilyModeSwitch::RecargaEscena);
}

void FamilyModeSwitch::onEnable() {
    held_ = 0;
    flipped_ = false;
    show(0, false);
}

void FamilyModeSwitch::update() {
    auto* button = boton ? boton->getComponent<engine::ui::Button>() : nullptr;
    const bool pressed = button && button->pressed();
    if (!pressed) {
        // The reset runs once after a release, so an idle button does not redraw on each frame.
        if (held_ > 0 || flipped_) {
            held_ = 0;
            flipped_ = false;
            show(0, false);
        }
        return;
    }
    // One press flips the setting at most once: holding on changes nothing until the button is let
    // go.
    if (flipped_) {
        return;
    }
    // Unscaled time keeps the hold counting even when the game's time scale is zero.
    held_ += static_cast<float>(engine().time().unscaledDeltaTime);
    // A zero or negative setting becomes 0, so the test below fails at once: the flip comes on the
    // first pressed frame and nothing is divided by zero.
    const float hold = segundosPulsado > 0 ? segundosPulsado : 0.0f;
    if (held_ < hold) {
        show(held_ / hold, true);
        return;
    }
    flipped_ = true;
    const bool on = !FamilyMode::on(engine().prefs());
    FamilyMode::set(engine().prefs(), on);
    engine().log().info(on ? "family mode on" : "family mode off");
    // Drawn after the new value is stored, because show() reads the setting back: the mark and
    // notice already match the new mode.
    show(1, true);
    invoke("RecargaEscena", kReloadDelay);
}

void FamilyModeSwitch::RecargaEscena() {
    engine().loadScene(escenaRecarga);
}

void FamilyModeSwitch::show(float fraction, bool held) {
    if (anilloRelleno) {
        if (auto* ring = anilloRelleno->getComponent<engine::ui::Image>()) {
            ring->fillAmount = fraction;
        }
    }
    const bool on = FamilyMode::on(engine().prefs());
    setActive(marcaActiva, on);
    setActive(avisoActivar, held && !on);
    setActive(avisoDesactivar, held && on);
}

} // namespace party
