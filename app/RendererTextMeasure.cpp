#include "app/RendererTextMeasure.hpp"

#include "engine/render/TextRenderer.hpp"

#include <limits>

namespace app {

float RendererTextMeasure::width(std::string_view utf8, float fontSize, bool bold) {
    engine::render::TextDraw draw;
    draw.text = std::string(utf8);
    draw.fontSize = fontSize;
    draw.bold = bold;
    draw.wrap = false;
    // At one pixel per canvas unit the widths come out in canvas units.
    constexpr float kUnbounded = 1e6f;
    return static_cast<float>(text_.layout(draw, kUnbounded, kUnbounded, 1).width);
}

} // namespace app
