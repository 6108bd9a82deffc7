/*
 * Builds ready-made controllers for popups, buttons and sliding panels. Popups and panels share
 * openClose, which drives two clips from the bool "Open"; the button runs on a trigger and returns
 * by itself when its clip ends.
 */
#include "engine/ui/AnimatorPresets.hpp"

namespace engine::ui {

namespace {

constexpr auto kSmooth = AnimInterpolation::Smooth;
// Blending a reversal keeps a close that interrupts an opening from jumping to full size.
constexpr float kReversalBlend = 0.08f;

std::shared_ptr<const AnimatorController> openClose(AnimationClip open, AnimationClip close) {
    auto controller = std::make_shared<AnimatorController>();
    // "Open" begins true and its state is added first, so an animator plays the opening when
    // enabled and stays there until the bool is set to false.
    controller->addBool("Open", true)
        .addState("Open", std::move(open))
        .addState("Close", std::move(close));
    controller->addTransition("Open", "Close").whenBool("Open", false).blend(kReversalBlend);
    controller->addTransition("Close", "Open").whenBool("Open", true).blend(kReversalBlend);
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> popupController() {
    AnimationClip open;
    // The scale overshoots to 1.05 at 0.2 seconds, when alpha is already full, and settles at 1 by
    // 0.3.
    open.scale({{0, 0}, {0.2f, 1.05f}, {0.3f, 1}}, kSmooth).alpha({{0, 0}, {0.2f, 1}});
    AnimationClip close;
    close.scale({{0, 1}, {0.25f, 0}}, kSmooth).alpha({{0, 1}, {0.25f, 0}});
    return openClose(std::move(open), std::move(close));
}

std::shared_ptr<const AnimatorController> buttonController() {
    AnimationClip pressed;
    pressed.scale({{0, 1}, {0.06f, 0.92f}, {0.15f, 1}}, kSmooth);
    auto controller = std::make_shared<AnimatorController>();
    // The resting state has no tracks, so it drives no property.
    controller->addState("Normal", AnimationClip{}).addState("Pressed", std::move(pressed));
    // Lets a new press restart the clip midway. It is added before the return to "Normal", so a
    // press in the very tick the clip ends wins.
    controller->addTransition("Pressed", "Pressed").onTrigger("Pressed");
    controller->addTransition("Normal", "Pressed").onTrigger("Pressed");
    controller->addTransition("Pressed", "Normal").onClipEnd();
    return controller;
}

std::shared_ptr<const AnimatorController> panelSlideController(Vec2 shown, Vec2 hidden,
                                                               float seconds) {
    AnimationClip in;
    in.anchoredPosition({{0, hidden}, {seconds, shown}}, kSmooth);
    AnimationClip out;
    out.anchoredPosition({{0, shown}, {seconds, hidden}}, kSmooth);
    return openClose(std::move(in), std::move(out));
}

} // namespace engine::ui
