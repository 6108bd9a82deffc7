#pragma once

namespace engine::input {

class Input;

// Whatever takes the frame's typing and the back key before the pointer and the components do
// (the UI's text fields). The input stage finds it among the engine's services under this type;
// it may consume the back key.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void processKeys(Input& input) = 0;
};

} // namespace engine::input
