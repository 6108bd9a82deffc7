/*
 * Measures text by laying it out with the renderer at the scale of the screen, then divides the
 * pixel results by that scale to give canvas units.
 */
#include "app/RendererTextMeasure.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/render/TextComposer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Placement.hpp"

#include <algorithm>

namespace app {

float RendererTextMeasure::width(std::string_view utf8, float fontSize, bool bold) {
    engine::render::TextDraw draw;
    draw.text = std::string(utf8);
    draw.fontSize = fontSize;
    draw.bold = bold;
    // With no wrapping and a huge box, the box does not limit the measured width.
    draw.wrap = false;
    const float scale = this->scale();
    constexpr float kUnbounded = 1e6f;
    const auto layout = renderer_.text().layout(draw, kUnbounded, kUnbounded, scale);
    return static_cast<float>(layout.width) / scale;
}

engine::ui::TextExtent RendererTextMeasure::extent(const engine::render::TextDraw& text,
                                                   engine::Vec2 box) {
    const float scale = this->scale();
    const auto layout = renderer_.text().layout(text, box.x * scale, box.y * scale, scale);
    // A visible outline adds its thickness on both sides: at scale 0.5, 100 pixels and a thickness
    // of 2 give 104 / 0.5 = 208 units.
    const int margin =
        text.outline.a > 0 ? 2 * engine::render::outlineThickness(layout.pixelSize) : 0;
    return {static_cast<float>(layout.pixelSize) / scale,
            {static_cast<float>(layout.width + margin) / scale,
             static_cast<float>(layout.height + margin) / scale},
            layout.brokeWords};
}

float RendererTextMeasure::scale() const {
    // The floor keeps the divisions above from dividing by zero when the viewport has no width.
    return std::max(renderer_.viewport().w / engine::ui::kCanvasWidth, 0.05f);
}

} // namespace app
