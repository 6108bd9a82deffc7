#pragma once

#include "engine/ui/TextMeasure.hpp"

namespace engine::render {
class TextRenderer;
}

namespace app {

// Text widths from the renderer's fonts, set as the canvas draws them.
class RendererTextMeasure final : public engine::ui::TextMeasure {
public:
    explicit RendererTextMeasure(engine::render::TextRenderer& text) : text_(text) {}
    float width(std::string_view utf8, float fontSize, bool bold) override;

private:
    engine::render::TextRenderer& text_;
};

} // namespace app
