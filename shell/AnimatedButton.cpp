/*
 * Turns a pointer press into a delayed click. Each frame `update` checks for a new press and
 * whether it landed on this button; if so, control passes through `OnPointerDown` to `Press`,
 * which fires the animation trigger and schedules `InvokeOnClickAction`. The listeners run only in
 * that last step.
 */
#include "shell/AnimatedButton.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"

namespace shell {

namespace {

constexpr const char* kDefaultTrigger = "Pressed";

} // namespace

void AnimatedButton::declareOperations(engine::OperationTable& table) {
    table.add("Press", &AnimatedButton::Press);
    table.add("InvokeOnClickAction", &AnimatedButton::InvokeOnClickAction);
}

AnimatedButton& AnimatedButton::addListener(std::function<void()> handler) {
    m_OnClick.push_back(std::move(handler));
    return *this;
}

void AnimatedButton::start() {
    m_animator = getComponent<engine::ui::Animator>();
    if (!m_animator) {
        engine().log().warning("AnimatedButton on " + gameObject().name() +
                               ": no Animator; presses click without animation");
    }
}

void AnimatedButton::update() {
    const auto* input = engine().services().get<engine::input::Input>();
    if (input && input->pointerPressedThisFrame() && pressedOnThis()) {
        OnPointerDown();
    }
}

bool AnimatedButton::pressedOnThis() const {
    auto* ui = engine().services().get<engine::ui::UiSystem>();
    const auto* input = engine().services().get<engine::input::Input>();
    if (!ui || !input) {
        return false;
    }
    // The press belongs to the nearest button on the hit object or above it.
    for (engine::GameObject* o = ui->hitTest(input->pressPosition()); o; o = o->parent()) {
        // Disabled buttons of either kind are passed over, so the search goes on to their parents.
        if (auto* animated = o->getComponent<AnimatedButton>(); animated && animated->enabled()) {
            return animated == this;
        }
        // An enabled plain button nested inside this one keeps the press for itself.
        if (auto* button = o->getComponent<engine::ui::Button>(); button && button->enabled()) {
            return false;
        }
    }
    return false;
}

void AnimatedButton::OnPointerDown() {
    // Touches and the mouse's primary button are the only pointer this engine reports.
    if (interactable) {
        Press();
    }
}

void AnimatedButton::Press() {
    // `interactable` is tested in `OnPointerDown` only, so a direct call to `Press` clicks even
    // when it is false.
    if (!isActiveAndEnabled()) {
        return;
    }
    if (m_animator) {
        m_animator->setTrigger(nombreAnimacionClip.empty() ? kDefaultTrigger : nombreAnimacionClip);
    }
    // The name must match the one registered in `declareOperations`.
    invoke("InvokeOnClickAction", kClickDelay);
}

void AnimatedButton::InvokeOnClickAction() {
    // A listener may destroy this button or change the listeners.
    const ButtonClickedEvent listeners = m_OnClick;
    for (const auto& listener : listeners) {
        // Calling an empty std::function throws, so empty entries are skipped.
        if (listener) {
            listener();
        }
    }
}

} // namespace shell
