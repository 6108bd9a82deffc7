/*
 * Covers the screen with a coloured image, loads a scene and uncovers it again, all in one
 * routine. LoadLevel creates the object, starts fade() and moves the object under a canvas that is
 * kept across loads. The overlay hangs on the same canvas, so destroying the canvas, at the end of
 * fade() or in onDestroy() when the transition is cut short, clears everything together.
 */
#include "shell/Transition.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "shell/SceneCanvas.hpp"

#include <algorithm>

namespace shell {

namespace {

constexpr const char* kTransitionName = "Transition";
constexpr const char* kCanvasName = "TransitionCanvas";
constexpr const char* kOverlayName = "TransitionOverlay";

float lerp(float from, float to, float t) {
    // Clamped because the last step can overshoot: 0.52 seconds into a half of 0.5 gives 1, not
    // 1.04.
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

// canvas_ is not copied, so destroying the copy leaves the original's canvas alone.
Transition::Transition(const Transition& other)
    : ComponentOf<Transition>(other), m_overlay(other.m_overlay) {}

void Transition::LoadLevel(engine::Engine& engine, const std::string& level, float duration,
                           engine::Color color) {
    engine::GameObject& object = engine.createObject(kTransitionName);
    Transition& transition = object.addComponent<Transition>();
    transition.startRoutine(transition.fade(level, duration, color));
    // Under the canvas, which survives the load, so the transition does too.
    object.setParent(&transition.ownCanvas());
    object.setAsLastSibling();
}

void Transition::awake() {
    ownCanvas();
}

void Transition::onDestroy() {
    // A transition cut short takes its overlay with it rather than leave the screen covered.
    if (canvas_ && !canvas_->destroyPending()) {
        engine().destroy(*canvas_);
    }
}

engine::GameObject& Transition::ownCanvas() {
    // Tests canvas_ and not the shared m_canvas, so overlapping transitions each get their own.
    if (!canvas_) {
        engine::GameObject& canvas = engine().createObject(kCanvasName);
        canvas.addComponent<engine::ui::Canvas>().sortingOrder = kSortingOrder;
        engine().dontDestroyOnLoad(canvas);
        canvas_ = canvas;
        m_canvas = canvas;
    }
    return *canvas_;
}

void Transition::setOverlayAlpha(engine::Color color, float alpha) {
    if (!m_overlay) {
        return;
    }
    if (auto* image = m_overlay->getComponent<engine::ui::Image>()) {
        // Scales the colour's own opacity: 0.8 at half way gives 0.4.
        image->color = color.withAlpha(color.a * alpha);
    }
}

// The name is taken by value, as the routine runs on after LoadLevel has returned and the caller's
// string may be gone.
engine::Routine Transition::fade(std::string level, float duration, engine::Color color) {
    engine::Ref<engine::GameObject> canvas = ownCanvas();
    engine::GameObject& overlay = engine().createObject(kOverlayName);
    auto& image = overlay.addComponent<engine::ui::Image>(color.withAlpha(0));
    // Like the overlay it stands for, it only covers the screen; taps go through.
    image.raycastTarget = false;
    overlay.transform().localScale = engine::Vec3{1, 1, 1};
    overlay.rect().sizeDelta = canvasSize(*canvas);
    overlay.setParent(canvas.get(), 0);
    m_overlay = overlay;

    const float half = duration * 0.5f;
    float time = 0;
    // With a duration of 0 the loop is skipped, so time / half does not divide by zero.
    while (time < half) {
        time += static_cast<float>(engine().time().deltaTime);
        setOverlayAlpha(color, lerp(0, 1, time / half));
        co_await engine::endOfFrame();
    }
    setOverlayAlpha(color, 1);
    // Leaves the full cover in place for the end of a frame before the load starts.
    co_await engine::endOfFrame();
    engine().loadScene(level);

    time = 0;
    while (time < half) {
        time += static_cast<float>(engine().time().deltaTime);
        setOverlayAlpha(color, lerp(1, 0, time / half));
        co_await engine::endOfFrame();
    }
    setOverlayAlpha(color, 0);
    co_await engine::endOfFrame();
    if (canvas) {
        engine().destroy(*canvas);
    }
}

} // namespace shell
