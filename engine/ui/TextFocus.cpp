/*
 * Keeps the focus as one reference that focus() and blur() change, telling the text entry device
 * when there is one. processKeys drops a field that can no longer take typing, settles a back
 * release still owed, delivers the frame's events in order and looks at the back key last.
 * processPointer turns what was hit into fields through fieldFor and compares press with release.
 */
#include "engine/ui/TextFocus.hpp"

#include "engine/input/TextEntryDevice.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/TextField.hpp"

#include <type_traits>
#include <variant>

namespace engine::ui {

namespace {

bool usable(const TextField& field) {
    const GameObject& object = field.gameObject();
    return field.enabled() && object.activeInHierarchy() && !object.destroyPending();
}

} // namespace

TextField* TextFocus::fieldFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        // A disabled field is passed over and the climb goes on, so an enabled one further up can
        // still answer.
        if (auto* field = o->getComponent<TextField>(); field && field->enabled()) {
            return field;
        }
    }
    return nullptr;
}

TextField* TextFocus::focused() const {
    return focused_.get();
}

void TextFocus::focus(TextField& field) {
    if (!usable(field)) {
        return;
    }
    focused_ = Ref<TextField>(field);
    if (auto* device = engine_.services().get<input::TextEntryDevice>()) {
        const std::optional<Placement> at = placementOf(field.gameObject());
        device->beginTextEntry(at ? at->canvasRect() : render::RectF{});
    }
}

void TextFocus::blur() {
    if (!focused_) {
        return;
    }
    // Cleared before the device is told, so a blur() made from within that call returns at once.
    focused_ = nullptr;
    if (auto* device = engine_.services().get<input::TextEntryDevice>()) {
        device->endTextEntry();
    }
}

void TextFocus::processKeys(input::Input& input) {
    if (TextField* field = focused_.get(); !field || !usable(*field)) {
        blur();
    }
    // Runs with or without a focus, as the press that set the flag also took the focus away. A key
    // that is up with no release reported clears the flag too.
    if (swallowBackRelease_ && (input.backReleasedThisFrame() || !input.backDown())) {
        swallowBackRelease_ = false;
        input.consumeBack();
    }
    if (!focused_) {
        return;
    }
    deliver(input);
    // Tested again because a handler run by deliver may have dropped the focus.
    if (focused_ && (input.backPressedThisFrame() || input.backReleasedThisFrame())) {
        // A press and release within one frame leave no later release to wait for.
        swallowBackRelease_ = input.backPressedThisFrame() && !input.backReleasedThisFrame();
        input.consumeBack();
        blur();
    }
}

void TextFocus::deliver(const input::Input& input) {
    for (const input::InputEvent& event : input.textEvents()) {
        // A handler may move the focus (Return to the next field): the rest goes where it is now.
        TextField* field = focused_.get();
        if (!field) {
            return;
        }
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, input::TextTyped>) {
                    field->type(e.text);
                } else if constexpr (std::is_same_v<E, input::TextComposing>) {
                    field->compose(e.text);
                } else if constexpr (std::is_same_v<E, input::EditKeyDown>) {
                    if (e.key == input::EditKey::Backspace) {
                        field->backspace();
                    } else {
                        field->submit();
                    }
                }
            },
            event);
    }
}

void TextFocus::processPointer(const input::Input& input, GameObject* pressHit,
                               GameObject* releaseHit) {
    if (input.pointerPressedThisFrame()) {
        TextField* under = fieldFor(pressHit);
        pressed_ = under ? Ref<TextField>(*under) : Ref<TextField>();
        // A press on the focused field keeps it; another field gets the focus only on release.
        if (focused_ && under != focused_.get()) {
            blur();
        }
    }
    // Not an else: a press and release in the same frame still make a tap.
    if (input.pointerReleasedThisFrame()) {
        TextField* under = fieldFor(releaseHit);
        // Pressing one field and releasing on another focuses neither, and a tap on the focused
        // field does not begin text entry again.
        if (under && under == pressed_.get() && under != focused_.get()) {
            focus(*under);
        }
        pressed_ = nullptr;
    }
}

} // namespace engine::ui
