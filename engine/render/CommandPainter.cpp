/*
 * Maps a command's rectangle to output pixels, rejects unusable ones and passes the rest on by
 * kind: images to the image painter, text to paintText. Text comes prepared as a texture, which is
 * aligned in the rectangle and drawn as one quad through the batch both kinds share.
 */
#include "engine/render/CommandPainter.hpp"

#include <cmath>

namespace engine::render {

namespace {

float alignFactor(HAlign align) {
    return align == HAlign::Left ? 0.0f : align == HAlign::Center ? 0.5f : 1.0f;
}

float alignFactor(VAlign align) {
    return align == VAlign::Top ? 0.0f : align == VAlign::Middle ? 0.5f : 1.0f;
}

} // namespace

int CommandPainter::paint(SDL_Renderer* renderer, const DrawCommand& command,
                          const CanvasMapping& mapping) {
    const RectF rect = mapping.toOutput(command.rect);
    // Rects far off any screen are bad values, not drawing: pixel maths would overflow.
    constexpr float kFar = 1e6f;
    // Comparisons with NaN are false, so NaN positions and sizes are refused here too.
    const bool sane =
        std::abs(rect.x) < kFar && std::abs(rect.y) < kFar && rect.w < kFar && rect.h < kFar;
    if (!sane || !(rect.w > 0) || !(rect.h > 0)) {
        return 0;
    }
    const float degrees = std::isfinite(command.rotation) ? command.rotation : 0.0f;
    if (const auto* image = std::get_if<ImageDraw>(&command.what)) {
        return images_.paint(renderer, *image, rect, mapping.scale, degrees, batch_);
    }
    return paintText(renderer, std::get<TextDraw>(command.what), rect, mapping.scale, degrees);
}

int CommandPainter::paintText(SDL_Renderer* renderer, const TextDraw& text, RectF rect, float scale,
                              float degrees) {
    if (text.color.a <= 0) {
        return 0;
    }
    const TextTexture* prepared = text_.prepare(text, rect.w, rect.h, scale);
    if (!prepared || !prepared->texture) {
        return 0;
    }
    const auto fullWidth = static_cast<float>(prepared->width);
    const auto height = static_cast<float>(prepared->height);
    // Wrapped text stays inside its rectangle even when one character is wider than it.
    const float width = text.wrap ? std::min(fullWidth, std::floor(rect.w)) : fullWidth;
    const float h = alignFactor(text.hAlign);
    const float v = alignFactor(text.vAlign);
    RectF dst{rect.x + (rect.w - width) * h, rect.y + (rect.h - height) * v, width, height};
    // Whole pixels keep upright text sharp; rotated text gains nothing from them.
    if (degrees == 0) {
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    // Cuts the overflow off according to the alignment. A texture 120 wide in a width of 100,
    // centred, loses 10 pixels on each side, so u starts at 10 / 120.
    const RectF uv{(fullWidth - width) * h / fullWidth, 0, width / fullWidth, 1};
    // White leaves the texture's colours unchanged, and only the alpha is applied at drawing time.
    batch_.begin(prepared->texture.get(), {255, 255, 255, Color::toByte(text.color.a)},
                 rect.centre(), degrees);
    batch_.addQuad(dst, uv, true);
    return batch_.end(renderer);
}

} // namespace engine::render
