#pragma once

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <functional>

namespace engine::ui {

// Turns the pointer's presses, moves and releases into button presses and clicks, scroll drags
// and wheel scrolling. A click needs the press and the release on the same button, and no drag
// of a scroll view in between.
class PointerDispatcher {
public:
    using HitTest = std::function<GameObject*(Vec2)>;

    void process(const input::Input& input, const HitTest& hitTest, float dt);
    // A press is being followed (until its release).
    bool pressing() const { return pressing_; }

    // The nearest enabled Button on the object or above it.
    static Button* buttonFor(GameObject* hit);
    static ScrollRect* scrollFor(GameObject* hit);

private:
    void press(Vec2 pos, const HitTest& hitTest);
    void hold(const input::Input& input, const HitTest& hitTest, float dt);
    void release(Vec2 pos, const HitTest& hitTest);
    void wheel(const input::Input& input, const HitTest& hitTest);

    bool pressing_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Ref<Button> button_;
    Ref<ScrollRect> scroll_;
};

} // namespace engine::ui
