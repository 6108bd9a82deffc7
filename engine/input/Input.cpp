/*
 * Turns queued input events into one frame's state. beginFrame() clears the per-frame values and
 * feeds events to apply() until one is refused; that one stays at the front for the next frame, so
 * the order holds. Whether a button is down lasts across frames.
 */
#include "engine/input/Input.hpp"

#include "engine/Limits.hpp"

#include <type_traits>

namespace engine::input {

void Input::beginFrame() {
    pointerPressed_ = pointerReleased_ = false;
    backPressed_ = backReleased_ = false;
    wheel_ = 0;
    delta_ = {};
    text_.clear();
    typedBytes_ = 0;
    while (!queue_.empty() && apply(queue_.front())) {
        queue_.pop_front();
    }
}

// Steps add up to the net move: x going 10, 15, 12 gives a delta of 2.
void Input::movePointer(Vec2 pos) {
    delta_ += pos - position_;
    position_ = pos;
}

bool Input::apply(const InputEvent& event) {
    const bool pointerChanged = pointerPressed_ || pointerReleased_;
    const bool backChanged = backPressed_ || backReleased_;
    return std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PointerDown> || std::is_same_v<E, PointerUp>) {
                const bool down = std::is_same_v<E, PointerDown>;
                // Refuses before changing anything, because the same event is applied again next
                // frame. With down and up queued together, the down is taken now and the up waits.
                if (down != pointerDown_ && pointerChanged) {
                    return false;
                }
                movePointer(e.pos);
                // A repeated down or up moves the pointer but does not count as a new press or
                // release.
                if (down != pointerDown_) {
                    pointerDown_ = down;
                    (down ? pointerPressed_ : pointerReleased_) = true;
                    (down ? pressPosition_ : releasePosition_) = e.pos;
                }
            } else if constexpr (std::is_same_v<E, PointerMove>) {
                movePointer(e.pos);
            } else if constexpr (std::is_same_v<E, Wheel>) {
                wheel_ += e.dy;
            } else if constexpr (std::is_same_v<E, BackDown> || std::is_same_v<E, BackUp>) {
                const bool down = std::is_same_v<E, BackDown>;
                if (down != backDown_) {
                    if (backChanged) {
                        return false;
                    }
                    backDown_ = down;
                    (down ? backPressed_ : backReleased_) = true;
                }
            } else if constexpr (std::is_same_v<E, TextTyped>) {
                // With 4000 bytes typed, room is 96: a 200-byte event waits for the next frame,
                // where it fits whole.
                const std::size_t room = kMostTypedBytesPerFrame - typedBytes_;
                if (e.text.size() > room && typedBytes_ > 0) {
                    return false;
                }
                // A single event larger than a frame's share is cut between characters.
                TextTyped typed{e.text.substr(0, limits::cutBytes(e.text, room))};
                typedBytes_ += typed.text.size();
                text_.emplace_back(std::move(typed));
            } else if constexpr (std::is_same_v<E, TextComposing>) {
                // Cut to the same limit, but not counted in typedBytes_, so composing does not
                // hold back typing.
                text_.emplace_back(TextComposing{
                    e.text.substr(0, limits::cutBytes(e.text, kMostTypedBytesPerFrame))});
            } else if constexpr (std::is_same_v<E, EditKeyDown>) {
                text_.emplace_back(e);
            } else {
                static_assert(std::is_same_v<E, Quit>);
                quit_ = true;
            }
            return true;
        },
        event);
}

} // namespace engine::input
