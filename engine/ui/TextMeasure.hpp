#pragma once

#include "engine/math/Vec2.hpp"
#include "engine/render/DrawList.hpp"

#include <string_view>

namespace engine::ui {

// How a text is set, in canvas units.
struct TextExtent {
    float fontSize = 0; // best fit applied
    Vec2 size;          // its lines, outline included
    bool brokeWords = false;
};

// How wide a line of text is set, a service the renderer's fonts answer; without it a text field
// estimates from the number of characters.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in canvas units of `utf8` on one line at `fontSize` canvas units.
    virtual float width(std::string_view utf8, float fontSize, bool bold) = 0;
    // `text` as the canvas sets it in a box of `box` canvas units: wrapped at the box's width
    // and shrunk to fit when it is a best fit. Here one line at its own size.
    virtual TextExtent extent(const render::TextDraw& text, Vec2 box) {
        (void)box;
        constexpr float kLineHeight = 1.2f;
        return {text.fontSize,
                {width(text.text, text.fontSize, text.bold),
                 text.fontSize * kLineHeight * text.lineSpacing},
                false};
    }
};

} // namespace engine::ui
