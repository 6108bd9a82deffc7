#include "app/RendererTextMeasure.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Placement.hpp"

#include <algorithm>

namespace app {

float RendererTextMeasure::width(std::string_view utf8, float fontSize, bool bold) {
    engine::render::TextDraw draw;
    draw.text = std::string(utf8);
    draw.fontSize = fontSize;
    draw.bold = bold;
    draw.wrap = false;
    const float scale = std::max(renderer_.viewport().w / engine::ui::kCanvasWidth, 0.05f);
    constexpr float kUnbounded = 1e6f;
    const auto layout = renderer_.text().layout(draw, kUnbounded, kUnbounded, scale);
    return static_cast<float>(layout.width) / scale;
}

} // namespace app
