#pragma once

#include "engine/render/DrawList.hpp"

namespace engine::render {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Where canvas units land in output pixels: a uniform scale and an offset.
struct CanvasMapping {
    float scale = 1;
    Vec2 offset;

    // The whole canvas fitted into an output of w x h pixels, centred, on whole pixels.
    static CanvasMapping letterbox(int outputWidth, int outputHeight);
    // `region` fitted into a square of sizePx, centred.
    static CanvasMapping region(RectF region, int sizePx);

    Vec2 toOutput(Vec2 canvas) const { return canvas * scale + offset; }
    Vec2 toCanvas(Vec2 output) const { return (output - offset) / scale; }
    RectF toOutput(RectF canvas) const {
        return {canvas.x * scale + offset.x, canvas.y * scale + offset.y, canvas.w * scale,
                canvas.h * scale};
    }
    // The canvas itself in output pixels.
    RectF canvasRect() const { return toOutput(RectF{0, 0, kCanvasWidth, kCanvasHeight}); }
};

} // namespace engine::render
