#pragma once

#include "engine/ui/TextMeasure.hpp"

namespace engine::render {
class Renderer;
}

namespace app {

// Text widths from the renderer's fonts, set at the size the screen shows them (hinting makes a
// small text a little wider than a large one scaled down).
class RendererTextMeasure final : public engine::ui::TextMeasure {
public:
    explicit RendererTextMeasure(engine::render::Renderer& renderer) : renderer_(renderer) {}
    float width(std::string_view utf8, float fontSize, bool bold) override;
    engine::ui::TextExtent extent(const engine::render::TextDraw& text, engine::Vec2 box) override;

private:
    float scale() const;

    engine::render::Renderer& renderer_;
};

} // namespace app
