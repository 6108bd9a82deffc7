#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"

#include <string>

namespace shell {

// A fade to one colour over everything, a scene load while covered, and the fade back. Lives on
// its own object under the overlay canvas, which survives the load and goes when it is clear.
class Transition : public engine::ComponentOf<Transition> {
public:
    // Drawn over every other canvas.
    static constexpr int kSortingOrder = 32767;

    Transition() = default;
    // A copy makes a canvas of its own.
    Transition(const Transition& other);

    // The overlay canvas object, "TransitionCanvas", shared by all transitions of the run. A weak
    // reference: it reads null once the canvas is destroyed, so once its engine is gone, and an
    // engine made after it builds its own.
    inline static engine::Ref<engine::GameObject> m_canvas;
    // The overlay image.
    engine::Ref<engine::GameObject> m_overlay;

    // Half of `duration` (seconds) to cover in `color`, load `level` by name, half to clear.
    static void LoadLevel(engine::Engine& engine, const std::string& level, float duration,
                          engine::Color color);

    void awake() override;
    void onDestroy() override;

private:
    // The canvas this transition made (the shared one may be a later transition's by now).
    engine::GameObject& ownCanvas();
    engine::Routine fade(std::string level, float duration, engine::Color color);
    void setOverlayAlpha(engine::Color color, float alpha);

    engine::Ref<engine::GameObject> canvas_;
};

} // namespace shell
