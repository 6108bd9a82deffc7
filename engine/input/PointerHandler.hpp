#pragma once

namespace engine::input {

class Input;

// Whatever reacts to the pointer once the frame's input is applied (the UI). The input stage finds
// it among the engine's services under this type.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void processPointer(const Input& input) = 0;
};

} // namespace engine::input
