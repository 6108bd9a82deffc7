/*
 * Slides a menu panel in and out and handles its input while it is shown. moverSetting is the
 * single toggle: it sets the animator's bools and starts a routine that flips estoyEnPantalla once
 * the slide time has passed. update and onGui act only while that flag is set, so back key and
 * buttons are ignored until the panel has fully arrived. The routine for leaving also gives the
 * menu its buttons back.
 */
#include "ballgame/MenuPanel.hpp"

#include "ballgame/mainMenuController.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/Gui.hpp"

namespace ballgame {

namespace {
constexpr const char* kEntrar = "entrarSetting";
constexpr const char* kSalir = "salirSetting";
} // namespace

std::shared_ptr<const engine::ui::AnimatorController>
MenuPanel::slideController(engine::Vec2 shown, engine::Vec2 hidden) {
    using engine::ui::AnimationClip;
    constexpr auto kSmooth = engine::ui::AnimInterpolation::Smooth;
    const auto seconds = static_cast<float>(kSlideSeconds);
    AnimationClip away;
    // Both keys are the hidden position, so this state holds the panel still off screen.
    away.anchoredPosition({{0, hidden}, {seconds, hidden}}, kSmooth);
    AnimationClip in;
    in.anchoredPosition({{0, hidden}, {seconds, shown}}, kSmooth);
    AnimationClip out;
    out.anchoredPosition({{0, shown}, {seconds, hidden}}, kSmooth);
    auto controller = std::make_shared<engine::ui::AnimatorController>();
    controller->addBool(kEntrar, false)
        .addBool(kSalir, false)
        .addState("Fuera", std::move(away))
        .addState("Entrando", std::move(in))
        .addState("Saliendo", std::move(out));
    controller->addTransition("Fuera", "Entrando").whenBool(kEntrar, true);
    // Reopening starts from "Saliendo", since no transition leads back to "Fuera" after the first
    // opening.
    controller->addTransition("Saliendo", "Entrando").whenBool(kEntrar, true);
    controller->addTransition("Entrando", "Saliendo").whenBool(kSalir, true);
    return controller;
}

// An animator assigned beforehand wins; otherwise the one on the same object is used, if there is
// one.
void MenuPanel::awake() {
    if (!animator) {
        if (auto* own = getComponent<engine::ui::Animator>()) {
            animator = *own;
        }
    }
}

void MenuPanel::update() {
    // The back key closes an open panel before it can leave the menu.
    auto* input = engine().services().get<engine::input::Input>();
    if (estoyEnPantalla && input && input->backReleasedThisFrame()) {
        input->consumeBack();
        moverSetting();
    }
}

void MenuPanel::onGui() {
    if (!estoyEnPantalla) {
        return;
    }
    if (engine::GameObject* menu = controladorMenuPrincipal.get()) {
        // A popup over the menu takes the input, so the panel's buttons under it are not even
        // checked.
        if (auto* controller = menu->getComponent<mainMenuController>();
            controller && controller->hayPopup()) {
            return;
        }
    }
    auto* gui = engine().services().get<engine::ui::Gui>();
    if (!gui) {
        return;
    }
    const Area close = closeArea();
    if (gui->button(close.x, close.y, close.w, close.h, botonCerrar.get())) {
        moverSetting();
        // Returning here keeps the press that closes the panel from also reaching one of its other
        // buttons.
        return;
    }
    drawButtons(*gui);
}

void MenuPanel::moverSetting() {
    engine::ui::Animator* slide = animator.get();
    if (!estoyEnPantalla) {
        if (slide) {
            // The opposite bool is cleared as well. With both true, the transitions between
            // "Entrando" and "Saliendo" would each be met and the panel would swing back and
            // forth.
            slide->setBool(kSalir, false);
            slide->setBool(kEntrar, true);
        }
        startRoutine(retrasoTiempoBotones());
        return;
    }
    if (slide) {
        slide->setBool(kEntrar, false);
        slide->setBool(kSalir, true);
    }
    startRoutine(retrasoTiempoBotones2());
}

engine::Routine MenuPanel::retrasoTiempoBotones() {
    // The wait equals the clips' length and does not depend on the animator, so the panel opens
    // and closes even without one.
    co_await engine::seconds(kSlideSeconds);
    estoyEnPantalla = true;
}

engine::Routine MenuPanel::retrasoTiempoBotones2() {
    co_await engine::seconds(kSlideSeconds);
    estoyEnPantalla = false;
    if (engine::GameObject* menu = controladorMenuPrincipal.get()) {
        if (auto* controller = menu->getComponent<mainMenuController>()) {
            // Set only after the slide out, so that a tap cannot reach the menu while the panel
            // still covers it.
            controller->botonesMenuActivos = true;
        }
    }
}

} // namespace ballgame
