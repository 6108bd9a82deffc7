/*
 * Runs the frame's input steps in order. Events are applied first, since the handlers after them
 * read the result.
 */
#include "engine/input/InputStage.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/KeyboardHandler.hpp"
#include "engine/input/PointerHandler.hpp"

namespace engine::input {

void InputStage::run(Engine& engine) {
    Input* input = engine.services().get<Input>();
    if (!input) {
        if (!warned_) {
            engine.log().warning("input stage: no Input service, the frame gets no input");
            warned_ = true;
        }
        return;
    }
    input->beginFrame();
    // Does not return early: the handlers still run in the frame that asks to quit.
    if (input->quitRequested()) {
        engine.quit();
    }
    // Goes before the pointer, so a back key consumed here is already gone for later readers.
    if (KeyboardHandler* keys = engine.services().get<KeyboardHandler>()) {
        keys->processKeys(*input);
    }
    if (PointerHandler* handler = engine.services().get<PointerHandler>()) {
        handler->processPointer(*input);
    }
}

} // namespace engine::input
