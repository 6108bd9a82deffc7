/*
 * Times a full-screen ad from the moment it wakes and redraws its close control, labels and
 * progress bar from that one clock. A tap on the close button and the back key both end in
 * close(), which checks the waiting time itself and calls onClose at most once. The public fields
 * must be set before awake(), which attaches to closeButton and draws the first state.
 */
#include "platform/HouseAdOverlay.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

void HouseAdOverlay::awake() {
    shownAt_ = engine().time().unscaledTime;
    if (closeButton) {
        closeButton->addListener([self = engine::Ref<HouseAdOverlay>(*this)] {
            if (self) {
                self->close();
            }
        });
    }
    refresh();
}

void HouseAdOverlay::update() {
    takeBackKey();
    refresh();
}

// Unscaled: a game that pauses its clock does not hold the player in the ad.
double HouseAdOverlay::elapsed() const {
    return engine().time().unscaledTime - shownAt_;
}

void HouseAdOverlay::close() {
    if (closed_ || !closable()) {
        return;
    }
    // Set before the callback, so a close() made from inside onClose returns at once.
    closed_ = true;
    if (onClose) {
        onClose(watchedToEnd());
    }
}

void HouseAdOverlay::refresh() {
    const bool canClose = closable();
    if (closeButton) {
        closeButton->interactable = canClose;
    }
    if (closeLabel) {
        // Rounded up: with closableAfter 3 and 0.4 s gone, 2.6 shows as 3. At 3 s the cross
        // replaces the number, so 0 is not shown.
        const int wait = static_cast<int>(std::ceil(closableAfter - elapsed()));
        closeLabel->text = canClose ? "✕" : std::to_string(wait);
    }
    if (progress && rewardAfter > 0) {
        progress->fillAmount = static_cast<float>(std::clamp(elapsed() / rewardAfter, 0.0, 1.0));
    }
    if (countdown) {
        const int wait = static_cast<int>(std::ceil(rewardAfter - elapsed()));
        if (watchedToEnd()) {
            countdown->text = say("Reward earned ✓");
        } else {
            countdown->text = say("Reward in {n} s");
            if (auto at = countdown->text.find("{n}"); at != std::string::npos) {
                countdown->text.replace(at, 3, std::to_string(wait));
            }
        }
    }
}

void HouseAdOverlay::takeBackKey() {
    auto* input = engine().services().get<engine::input::Input>();
    if (!input) {
        return;
    }
    // Read before the key is consumed. It is consumed even while close() still refuses, so an
    // early press does not reach the game.
    const bool released = input->backReleasedThisFrame();
    input->consumeBack();
    if (released) {
        close();
    }
}

} // namespace platform
