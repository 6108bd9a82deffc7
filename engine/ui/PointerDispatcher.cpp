/*
 * Follows one press at a time from process, called with each frame's input. A press remembers the
 * button and the scroll view under it, hold decides whether it has become a drag, and release ends
 * it with a click or the end of the drag. Once dragging starts the button is forgotten, so one
 * press never does both. The wheel is handled apart from this state.
 */
#include "engine/ui/PointerDispatcher.hpp"

namespace engine::ui {

Button* PointerDispatcher::buttonFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (Button* b = o->getComponent<Button>(); b && b->enabled()) {
            return b;
        }
    }
    return nullptr;
}

ScrollRect* PointerDispatcher::scrollFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (ScrollRect* s = o->getComponent<ScrollRect>(); s && s->enabled()) {
            return s;
        }
    }
    return nullptr;
}

void PointerDispatcher::process(const input::Input& input, const HitTest& hitTest, float dt) {
    if (input.pointerPressedThisFrame()) {
        press(input.pressPosition(), hitTest);
    } else if (pressing_) {
        hold(input, hitTest, dt);
        // The second test ends a press whose release came in the same frame as the press itself,
        // when the branch above ran instead.
        if (input.pointerReleasedThisFrame() || !input.pointerDown()) {
            release(input.pointerReleasedThisFrame() ? input.releasePosition()
                                                     : input.pointerPosition(),
                    hitTest);
        }
    }
    wheel(input, hitTest);
}

void PointerDispatcher::press(Vec2 pos, const HitTest& hitTest) {
    GameObject* hit = hitTest(pos);
    Button* button = buttonFor(hit);
    // A button that is not interactable takes no press, and neither does a button above it, since
    // the search stopped here.
    button_ = button && button->interactable ? button : nullptr;
    scroll_ = scrollFor(hit);
    pressing_ = true;
    dragging_ = false;
    pressPosition_ = pos;
    if (button_) {
        button_->setPressed(true);
    }
    if (scroll_) {
        scroll_->stopMovement(); // a touch catches a coasting list
    }
}

void PointerDispatcher::hold(const input::Input& input, const HitTest& hitTest, float dt) {
    const Vec2 pos = input.pointerPosition();
    // Measured from the press position, not from the last frame, so slow movement adds up. With a
    // threshold of 20, exactly 20 units is still a press. Later drag calls pass only that frame's
    // movement, so the content does not jump by the distance travelled before.
    if (scroll_ && !dragging_ && (pos - pressPosition_).length() > scroll_->dragThreshold) {
        dragging_ = true;
        scroll_->beginDrag();
        if (button_) {
            button_->setPressed(false);
            button_ = nullptr;
        }
    }
    if (dragging_) {
        if (scroll_) {
            scroll_->drag(input.pointerDelta(), dt);
        }
    } else if (button_) {
        // Pressed looks only while the pointer is still over it.
        button_->setPressed(buttonFor(hitTest(pos)) == button_.get());
    }
}

void PointerDispatcher::release(Vec2 pos, const HitTest& hitTest) {
    // Kept aside because the state is cleared before click() runs, so a click handler already
    // finds pressing() false.
    Ref<Button> clicked = button_;
    if (dragging_ && scroll_) {
        scroll_->endDrag();
    }
    if (button_) {
        button_->setPressed(false);
    }
    const bool wasDrag = dragging_;
    pressing_ = dragging_ = false;
    button_ = nullptr;
    scroll_ = nullptr;
    if (clicked && !wasDrag && buttonFor(hitTest(pos)) == clicked.get()) {
        clicked->click();
    }
}

void PointerDispatcher::wheel(const input::Input& input, const HitTest& hitTest) {
    const float turns = input.wheelDelta();
    if (turns == 0) {
        return;
    }
    ScrollRect* scroll = scrollFor(hitTest(input.pointerPosition()));
    if (!scroll) {
        return;
    }
    scroll->stopMovement();
    // Turning away from the user shows what lies above (or to the left).
    const float amount = turns * scroll->wheelStep;
    // One notch at a wheelStep of 90 moves the content 90 units down, or right when the view is
    // not vertical.
    scroll->scrollBy(scroll->vertical ? Vec2{0, -amount} : Vec2{amount, 0});
}

} // namespace engine::ui
