/*
 * Holds the picture settings and turns them into a draw command on request. The setters switch the
 * type along with its settings, and describe copies only the groups that the current type uses.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace engine::ui {

Image& Image::setFilled(render::FillMethod method, float amount, render::FillOrigin origin) {
    type = Type::Filled;
    fillMethod = method;
    fillAmount = amount;
    fillOrigin = origin;
    return *this;
}

Image& Image::setSliced(float left, float top, float right, float bottom) {
    type = Type::Sliced;
    borderLeft = left;
    borderTop = top;
    borderRight = right;
    borderBottom = bottom;
    return *this;
}

bool Image::describe(float alpha, render::DrawCommand& command) const {
    render::ImageDraw draw;
    draw.sprite = sprite;
    draw.color = drawColor(alpha);
    // A fully transparent image draws nothing, and the command is left untouched.
    if (draw.color.a <= 0) {
        return false;
    }
    draw.cornerRadius = cornerRadius;
    draw.preserveAspect = preserveAspect;
    if (type == Type::Sliced) {
        draw.borderLeft = borderLeft;
        draw.borderTop = borderTop;
        draw.borderRight = borderRight;
        draw.borderBottom = borderBottom;
    }
    if (type == Type::Filled) {
        draw.fillMethod = fillMethod;
        // Clamped only in the draw command: a fillAmount of 1.3 draws as 1 while the field keeps
        // 1.3.
        draw.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
        draw.fillOrigin = fillOrigin;
        draw.fillClockwise = fillClockwise;
    }
    command.what = std::move(draw);
    return true;
}

} // namespace engine::ui
