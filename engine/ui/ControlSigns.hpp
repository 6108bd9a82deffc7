#pragma once

#include "engine/GameObject.hpp"

#include <string_view>
#include <unordered_map>

namespace engine::ui {

class Gui;

// The glyphs and pictures that are a control's only sign: those of a button showing no words
// (a back arrow, a speaker, a gear), which high contrast draws in one ink like a text.
class ControlSigns {
public:
    // `gui`, if any, tells which canvas objects show immediate-mode buttons.
    explicit ControlSigns(const Gui* gui) : gui_(gui) {}

    // An enabled canvas button, or what shows an immediate-mode button this frame.
    bool isControl(const GameObject& object) const;
    // Whether `object` lies on a control whose texts hold no word (the control's own look is
    // its surface, not a sign).
    bool isSign(const GameObject& object);

    // A letter or a digit of any script, as opposed to symbols, emoji and joiners.
    static bool holdsWords(std::string_view utf8);

private:
    bool wordless(const GameObject& control);

    const Gui* gui_;
    std::unordered_map<const GameObject*, bool> wordless_;
};

} // namespace engine::ui
