#pragma once

#include <string_view>

namespace engine::ui {

// How wide a line of text is set, a service the renderer's fonts answer; without it a text field
// estimates from the number of characters.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in canvas units of `utf8` on one line at `fontSize` canvas units.
    virtual float width(std::string_view utf8, float fontSize, bool bold) = 0;
};

} // namespace engine::ui
