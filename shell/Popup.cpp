/*
 * Takes a popup copy from opening to removal. Open makes sure there is an animator and puts a
 * fading background behind the popup; Close starts the closing motion and the fade-out, then a
 * routine destroys both objects after kRemoveDelay. Fading and delayed removal go through the
 * public m_background, while onDestroy uses the private ownBackground_, which covers a popup
 * destroyed without Close.
 */
#include "shell/Popup.hpp"

#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "shell/SceneCanvas.hpp"

namespace shell {

namespace {

constexpr const char* kBackgroundName = "PopupBackground";
constexpr float kBackgroundScale = 3;

// The background's one-colour picture is a plain-colour image: its alpha runs from 0 up to the
// colour's own alpha, which draws the same as a picture of that colour faded in from 0 to 1.
void fadeAlpha(engine::Engine& engine, engine::ui::Image& image, float to, double seconds) {
    engine::tween::Tweens& tweens = engine::tween::install(engine);
    // Ends a fade still running, so two tweens never write the same alpha. Closing 0.2 s into the
    // 0.4 s fade-in, with a target of 0.6, finds alpha near 0.3 and fades from there.
    tweens.killAll(image);
    engine::ui::Image* target = &image;
    tweens
        .value(
            image, [target] { return target->color.a; }, to, seconds,
            [target](float alpha) { target->color.a = alpha; })
        .ease(engine::tween::Ease::Linear);
}

} // namespace

// ownBackground_ and closing_ keep their defaults; a copied ownBackground_ would let the copy's
// onDestroy take the original's background away. The copied m_background is replaced once the copy
// opens.
Popup::Popup(const Popup& other)
    : ComponentOf<Popup>(other), backgroundColor(other.backgroundColor),
      m_background(other.m_background), CanvasObjeto(other.CanvasObjeto) {}

void Popup::declareOperations(engine::OperationTable& table) {
    table.add("Open", &Popup::Open);
    table.add("Close", &Popup::Close);
    table.add("AddBackground", &Popup::AddBackground);
    table.add("RemoveBackground", &Popup::RemoveBackground);
}

engine::ui::Animator& Popup::animator() {
    if (auto* existing = getComponent<engine::ui::Animator>()) {
        return *existing;
    }
    if (!getComponent<engine::ui::CanvasGroup>()) {
        gameObject().addComponent<engine::ui::CanvasGroup>();
    }
    return gameObject().addComponent<engine::ui::Animator>(engine::ui::popupController());
}

void Popup::Open() {
    // Called for its side effect of adding a missing animator; the result is not needed.
    animator();
    AddBackground();
}

engine::GameObject* Popup::resolveCanvasObject() {
    if (CanvasObjeto) {
        return CanvasObjeto.get();
    }
    return findSceneCanvas(engine());
}

void Popup::AddBackground() {
    engine::GameObject& background = engine().createObject(kBackgroundName);
    m_background = background;
    ownBackground_ = background;
    auto& image = background.addComponent<engine::ui::Image>(backgroundColor.withAlpha(0));
    fadeAlpha(engine(), image, backgroundColor.a, kBackgroundFadeIn);

    engine::GameObject* canvas = resolveCanvasObject();
    background.transform().localScale =
        engine::Vec3{kBackgroundScale, kBackgroundScale, kBackgroundScale};
    // The size is the canvas's and the scale multiplies it: 1000 by 2000 units cover 3000 by 6000.
    background.rect().sizeDelta = canvas ? canvasSize(*canvas) : fullCanvasSize();
    if (!canvas) {
        engine().log().warning("Popup " + gameObject().name() +
                               ": no canvas for the background (no object named \"Canvas\")");
        return;
    }
    // The index set next is the popup's own, so the popup must already lie under this same canvas
    // when Open runs.
    background.setParent(canvas);
    // Taking the popup's place pushes the popup one up: the background lies right behind it.
    background.setSiblingIndex(gameObject().siblingIndex());
}

void Popup::RemoveBackground() {
    if (!m_background) {
        return;
    }
    if (auto* image = m_background->getComponent<engine::ui::Image>()) {
        fadeAlpha(engine(), *image, 0, kBackgroundFadeOut);
    }
}

void Popup::Close() {
    closing_ = true;
    // A popup in another state skips the closing motion, but is still removed after the delay.
    if (auto* popupAnimator = getComponent<engine::ui::Animator>();
        popupAnimator && popupAnimator->isInState("Open")) {
        popupAnimator->play("Close");
    }
    RemoveBackground();
    startRoutine(removeAfterDelay());
}

engine::Routine Popup::removeAfterDelay() {
    // The 0.5 s outlast the 0.2 s background fade, so it finishes before the background is
    // destroyed.
    co_await engine::seconds(kRemoveDelay);
    if (m_background) {
        engine().destroy(*m_background);
    }
    engine().destroy(gameObject());
}

// After a normal Close the background is already pending destruction, and the check avoids
// destroying it twice.
void Popup::onDestroy() {
    // However the popup goes, its background goes with it.
    if (ownBackground_ && !ownBackground_->destroyPending()) {
        engine().destroy(*ownBackground_);
    }
}

} // namespace shell
