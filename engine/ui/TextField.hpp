#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Text.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// A one-line text entry. A tap on its graphic gives it the focus (and the platform's keyboard);
// typed text goes in, Backspace takes one character out, Return submits, the back key (Escape)
// or a press elsewhere leaves the focus. The text view shows the text, or the placeholder when
// it is empty; the field slides the view so that the end stays in sight while it is typed, and
// places the caret after it. Give the object a Mask so that a long text is clipped to the box.
class TextField : public ComponentOf<TextField> {
public:
    std::string placeholder;
    // The text's limit in bytes of UTF-8; typing past it leaves the rest out between characters.
    std::size_t maxBytes = 64;
    Ref<Text> textView;
    // A thin graphic shown after the text while the field has the focus, blinking.
    Ref<GameObject> caret;
    Color textColor = Color::black();
    Color placeholderColor{0.45f, 0.45f, 0.45f, 1};
    // Room between the box's edges and the text, canvas units.
    float padding = 24;
    float blinkSeconds = 0.5f;
    // Return also leaves the focus (the keyboard goes down).
    bool blurOnSubmit = true;

    // Run after every change of the text, and on Return.
    std::vector<std::function<void()>> onChange;
    std::vector<std::function<void()>> onSubmit;

    const std::string& text() const { return text_; }
    // Replaces the text (printable characters only, within maxBytes); runs no handlers.
    void setText(std::string_view text);
    // What an input method is still composing, shown after the text but not part of it.
    const std::string& composition() const { return composition_; }

    bool focused() const;
    void focus();
    void blur();

    // Editing, as the keyboard drives it. Each returns whether the text changed.
    bool type(std::string_view utf8);
    bool backspace();
    void compose(std::string_view utf8);
    void submit();

    void update() override;
    void onDisable() override;

    // Where the text view sits and where the caret goes, in the box's own units from its left
    // edge, for a text of `textWidth` in a box of `boxWidth`.
    struct Slide {
        float textX = 0;
        float caretX = 0;
    };
    static Slide slide(float textWidth, float boxWidth, float padding, bool focused);

private:
    void changed();
    void refresh();
    float measure(const std::string& shown, const Text& view);
    float shownSize(const Text& view) const;

    std::string text_;
    std::string composition_;
    // When the caret last came back on: at the focus and at every change.
    double blinkFrom_ = 0;
    bool hadFocus_ = false;
    // The last measured text, so that an unchanged text is not measured every frame.
    std::string measured_;
    float measuredSize_ = 0;
    float measuredWidth_ = 0;
};

} // namespace engine::ui
