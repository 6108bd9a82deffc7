/*
 * Works out the scale and offset that place canvas units on output pixels, either for a whole
 * window or for a square picture of one region.
 */
#include "engine/render/CanvasMapping.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

CanvasMapping CanvasMapping::letterbox(int outputWidth, int outputHeight) {
    const float width = static_cast<float>(std::max(outputWidth, 1));
    const float height = static_cast<float>(std::max(outputHeight, 1));
    CanvasMapping mapping;
    // The tighter axis decides: 1920 x 1080 gives min(1.78, 0.5625), so the canvas is 607.5 wide
    // and starts at x 656.
    mapping.scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
    // Whole-pixel offsets keep pixel-aligned commands crisp.
    mapping.offset = {std::floor((width - kCanvasWidth * mapping.scale) / 2),
                      std::floor((height - kCanvasHeight * mapping.scale) / 2)};
    return mapping;
}

CanvasMapping CanvasMapping::region(RectF region, int sizePx) {
    // The lower bound keeps an empty region from dividing by zero.
    const float side = std::max({region.w, region.h, 1e-3f});
    CanvasMapping mapping;
    mapping.scale = static_cast<float>(sizePx) / side;
    const Vec2 centre = region.centre();
    const float half = static_cast<float>(sizePx) / 2;
    mapping.offset = Vec2{half, half} - centre * mapping.scale;
    return mapping;
}

} // namespace engine::render
