/*
 * Decides which objects are the sole sign of a control. isSign() climbs to the nearest enclosing
 * control and asks wordless(), which searches that control's active subtree for text with a letter
 * or digit. Answers are cached per control, so an instance doesn't notice texts that change after
 * the first question.
 */
#include "engine/ui/ControlSigns.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

bool ControlSigns::isControl(const GameObject& object) const {
    const auto* button = object.getComponent<Button>();
    return (button && button->enabled()) || (gui_ && gui_->shows(object));
}

bool ControlSigns::isSign(const GameObject& object) {
    // The control's own look is its surface, ringed where it does not stand out.
    if (const auto* image = object.getComponent<Image>();
        isControl(object) || (image && image->keepColours)) {
        return false;
    }
    // Only the nearest control counts: inside a wordless button, a sign stays a sign even if an
    // outer control has words.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (isControl(*o)) {
            return wordless(*o);
        }
    }
    return false;
}

bool ControlSigns::wordless(const GameObject& control) {
    if (const auto found = wordless_.find(&control); found != wordless_.end()) {
        return found->second;
    }
    bool none = true;
    const auto visit = [&](const auto& self, const GameObject& o) -> void {
        // Once a word is found, the remaining branches return at once.
        if (!none || !o.activeSelf()) {
            return;
        }
        if (const auto* text = o.getComponent<Text>(); text && holdsWords(text->text)) {
            none = false;
            return;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            self(self, o.child(i));
        }
    };
    visit(visit, control);
    wordless_.emplace(&control, none);
    return none;
}

bool ControlSigns::holdsWords(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The lead byte keeps 5, 4 or 3 payload bits for lengths 2, 3 and 4, and each following
        // byte adds 6. Bytes C3 A9 give 3, then 3 * 64 + 41 = 233 (0xE9), a letter. A sequence cut
        // off by the end of the string is decoded from the bytes present.
        unsigned code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < s.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        }
        i += length;
        const bool ascii = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                           (code >= 'a' && code <= 'z');
        // Latin to Greek and Cyrillic and on to the Indic scripts, kana and the CJK ideographs,
        // Hangul, full-width forms; not the symbol and emoji blocks between them.
        const bool scripts = (code >= 0xC0 && code < 0x2000 && code != 0xD7 && code != 0xF7) ||
                             (code >= 0x3040 && code < 0xA000) ||
                             (code >= 0xAC00 && code < 0xD7B0) || (code >= 0xFF10 && code < 0xFFF0);
        if (ascii || scripts) {
            return true;
        }
    }
    return false;
}

} // namespace engine::ui
