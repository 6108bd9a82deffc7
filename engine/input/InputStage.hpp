#pragma once

#include "engine/Engine.hpp"

namespace engine::input {

// First part of the frame: applies the queued input events to the Input service, passes a closed
// window on to Engine::quit, then lets the KeyboardHandler service take the typing and the
// PointerHandler service (the UI) react to the pointer.
class InputStage : public FrameStage {
public:
    void run(Engine& engine) override;

private:
    bool warned_ = false;
};

} // namespace engine::input
