#pragma once

#include "engine/ui/Graphic.hpp"

#include <string>

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// UTF-8 text in the object's rectangle.
class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { color = Color::black(); }
    explicit Text(std::string content, float size = 40) : Text() {
        text = std::move(content);
        fontSize = size;
    }

    std::string text;
    float fontSize = 40; // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool bestFit = false; // shrinks down to minSize until the text fits
    float minSize = 10;
    bool bold = false;
    float lineSpacing = 1;
    Color outline = Color::clear(); // drawn when its alpha > 0

    bool describe(float alpha, render::DrawCommand& command) const override;
};

} // namespace engine::ui
