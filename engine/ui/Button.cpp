/*
 * Runs click handlers and eases the press feedback. The pressed and interactable flags pick a
 * target tint and scale; update() moves the current values towards them through settle(), which
 * writes the tint to the target graphic, while the scale is only stored for feedbackScale().
 * Enabling and disabling jump straight to the end.
 */
#include "engine/ui/Button.hpp"

#include "engine/Engine.hpp"
#include "engine/Guard.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Button& Button::addListener(std::function<void()> handler) {
    if (handler) {
        onClick.push_back(std::move(handler));
    }
    return *this;
}

void Button::click() {
    if (!interactable) {
        return;
    }
    // A handler may add or remove handlers; this click runs the ones it started with.
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& handler : handlers) {
        guarded(engine().log(), "Button " + gameObject().name() + " onClick", handler);
    }
}

Graphic* Button::target() const {
    return targetGraphic ? targetGraphic.get() : getComponent<Graphic>();
}

Color Button::targetTint() const {
    if (!interactable) {
        return colors.disabled;
    }
    return pressed_ ? colors.pressed : colors.normal;
}

float Button::targetScale() const {
    return scaleOnPress && pressed_ && interactable ? pressedScale : 1.0f;
}

namespace {

float moveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace

void Button::settle(float fraction) {
    // Linear, so the feedback is over after fadeDuration whatever the frame rate.
    const Color to = targetTint();
    tint_ = {moveTowards(tint_.r, to.r, fraction), moveTowards(tint_.g, to.g, fraction),
             moveTowards(tint_.b, to.b, fraction), moveTowards(tint_.a, to.a, fraction)};
    // Scale covers a far shorter way than a colour channel, so its step is scaled to match: with
    // pressedScale 0.95, half a transition moves it 0.025. The floor keeps the step above zero
    // when pressedScale is 1.
    const float travel = std::max(std::abs(1.0f - pressedScale), 1e-3f);
    scale_ = moveTowards(scale_, targetScale(), fraction * travel);
    if (colorTint) {
        if (Graphic* graphic = target()) {
            graphic->transitionTint = tint_;
        }
    }
}

void Button::onEnable() {
    settle(1);
}

void Button::update() {
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime);
    settle(fadeDuration > 0 ? dt / fadeDuration : 1.0f);
}

void Button::onDisable() {
    // Cleared before settling, so the jump ends on the unpressed look.
    pressed_ = false;
    settle(1);
}

} // namespace engine::ui
