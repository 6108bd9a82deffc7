/*
 * Builds the draw command for a text component, splitting its alignment into a horizontal and a
 * vertical part.
 */
#include "engine/ui/Text.hpp"

namespace engine::ui {

namespace {

render::HAlign horizontal(TextAlignment a) {
    // The enumerators go row by row, three to a row: LowerLeft is 6, so 6 % 3 = 0 gives Left here
    // and 6 / 3 = 2 gives Bottom below.
    switch (static_cast<int>(a) % 3) {
    case 0:
        return render::HAlign::Left;
    case 2:
        return render::HAlign::Right;
    default:
        return render::HAlign::Center;
    }
}

render::VAlign vertical(TextAlignment a) {
    switch (static_cast<int>(a) / 3) {
    case 0:
        return render::VAlign::Top;
    case 2:
        return render::VAlign::Bottom;
    default:
        return render::VAlign::Middle;
    }
}

} // namespace

bool Text::describe(float alpha, render::DrawCommand& command) const {
    render::TextDraw draw;
    draw.color = drawColor(alpha);
    draw.outline = outline;
    draw.outline.a *= alpha;
    // A clear fill with a visible outline is still drawn; on false, `command` is left untouched.
    if (text.empty() || (draw.color.a <= 0 && draw.outline.a <= 0)) {
        return false;
    }
    draw.text = text;
    draw.fontSize = fontSize;
    draw.hAlign = horizontal(alignment);
    draw.vAlign = vertical(alignment);
    draw.wrap = wrap;
    draw.bestFit = bestFit;
    draw.minSize = minSize;
    draw.bold = bold;
    draw.lineSpacing = lineSpacing;
    command.what = std::move(draw);
    return true;
}

} // namespace engine::ui
