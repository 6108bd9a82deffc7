#pragma once

#include "engine/input/InputEvent.hpp"
#include "engine/math/Vec2.hpp"

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine::input {

// The frame's view of the pointer (mouse or touch) and the back key. The platform pushes events
// whenever it gets them; beginFrame applies them at the start of a frame, so every component of
// the frame sees the same state.
class Input {
public:
    void push(InputEvent event) { queue_.push_back(std::move(event)); }
    std::size_t pendingEvents() const { return queue_.size(); }

    // Resets the "this frame" flags and applies the queued events. A second press or release of
    // the same button stops it there: the rest waits for the next frame, so a quick tap that went
    // down and up between two frames still shows as a press and then a release.
    void beginFrame();

    // Canvas units, origin top left, y down.
    Vec2 pointerPosition() const { return position_; }
    // Where the last press and the last release happened (a frame's later moves do not count).
    Vec2 pressPosition() const { return pressPosition_; }
    Vec2 releasePosition() const { return releasePosition_; }
    // How far the pointer moved during this frame's events.
    Vec2 pointerDelta() const { return delta_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerPressedThisFrame() const { return pointerPressed_; }
    bool pointerReleasedThisFrame() const { return pointerReleased_; }
    // Sum of this frame's wheel turns; > 0 away from the user.
    float wheelDelta() const { return wheel_; }

    bool backDown() const { return backDown_; }
    bool backPressedThisFrame() const { return backPressed_; }
    bool backReleasedThisFrame() const { return backReleased_; }
    // Takes this frame's back press and release for whoever calls it first: readers later in
    // the frame see neither (a full-screen ad keeps the key from the game under it).
    void consumeBack() { backPressed_ = backReleased_ = false; }

    // This frame's typing, composing and editing keys, in the order they came.
    const std::vector<InputEvent>& textEvents() const { return text_; }
    // Typed bytes taken into one frame; the rest waits for the next frames.
    static constexpr std::size_t kMostTypedBytesPerFrame = 4096;

    // Stays set once the window was closed.
    bool quitRequested() const { return quit_; }

private:
    // False when the event must wait for the next frame.
    bool apply(const InputEvent& event);
    void movePointer(Vec2 pos);

    std::deque<InputEvent> queue_;
    std::vector<InputEvent> text_;
    std::size_t typedBytes_ = 0;
    Vec2 position_;
    Vec2 pressPosition_;
    Vec2 releasePosition_;
    Vec2 delta_;
    float wheel_ = 0;
    bool pointerDown_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    bool backDown_ = false;
    bool backPressed_ = false;
    bool backReleased_ = false;
    bool quit_ = false;
};

} // namespace engine::input
