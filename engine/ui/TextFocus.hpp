#pragma once

#include "engine/Engine.hpp"
#include "engine/Ref.hpp"
#include "engine/input/Input.hpp"

namespace engine::ui {

class TextField;

// Which text field takes the typing, part of the UI system. It hands the frame's typing to that
// field, starts and stops the platform's text entry (input::TextEntryDevice) as the focus comes
// and goes, and takes the back key from the rest of the game while a field has the focus: that
// press, and its release in a later frame, only leave the field.
class TextFocus {
public:
    explicit TextFocus(Engine& engine) : engine_(engine) {}

    TextField* focused() const;
    void focus(TextField& field);
    void blur();

    // The input stage: typing, editing keys and the back key for the focused field.
    void processKeys(input::Input& input);
    // A tap on a field (press and release on it) gives it the focus; a press off the focused
    // field takes the focus away. `pressHit`/`releaseHit`: what the pointer hit this frame.
    void processPointer(const input::Input& input, GameObject* pressHit, GameObject* releaseHit);

    static TextField* fieldFor(GameObject* hit);

private:
    void deliver(const input::Input& input);

    Engine& engine_;
    Ref<TextField> focused_;
    Ref<TextField> pressed_;
    bool swallowBackRelease_ = false;
};

} // namespace engine::ui
