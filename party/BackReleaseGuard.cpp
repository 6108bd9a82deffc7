/*
 * Consumes back releases frame by frame until it sees a press; from then on, even within that
 * frame, releases pass through.
 */
#include "party/BackReleaseGuard.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"

namespace party {

void BackReleaseGuard::update() {
    auto* input = engine().services().get<engine::input::Input>();
    if (!input || pressSeen_) {
        return;
    }
    if (input->backPressedThisFrame()) {
        pressSeen_ = true;
    } else if (input->backReleasedThisFrame()) {
        input->consumeBack();
    }
}

} // namespace party
