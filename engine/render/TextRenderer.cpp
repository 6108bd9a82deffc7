/*
 * Turns a TextDraw into an SDL texture in three steps: keyFor reduces the request to a TextKey,
 * layoutFor breaks that key's text into lines, and composeText paints them onto a surface that is
 * uploaded. The key alone drives layout and style, so whatever changes the picture has to be in
 * it. Textures stay in cache_ and are tied to renderer_, which is why a new renderer empties the
 * cache first. Without a renderer, layout still works but prepare gives null.
 */
#include "engine/render/TextRenderer.hpp"

#include "engine/Limits.hpp"
#include "engine/render/TextComposer.hpp"
#include "engine/render/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

std::uint32_t packRgb(Color c) {
    return (std::uint32_t{Color::toByte(c.r)} << 16) | (std::uint32_t{Color::toByte(c.g)} << 8) |
           Color::toByte(c.b);
}

std::uint32_t packRgba(Color c) {
    return (packRgb(c) << 8) | Color::toByte(c.a);
}

SDL_Color unpackRgb(std::uint32_t rgb, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}

// Beyond this glyphs only cost memory: no screen shows a letter taller.
constexpr float kMaxPixelSize = 1024;
constexpr float kMaxBoxPixels = 16384;

// At least 1 and at most kMaxPixelSize: 16 units at scale 1.5 give 24. A NaN fails the comparison
// and also ends as 1.
int pixels(float canvasUnits, float scale) {
    const float px = canvasUnits * scale;
    return px > 1 ? static_cast<int>(std::lround(std::min(px, kMaxPixelSize))) : 1;
}

// Rounds down so that text never gets more room than the box has. The 0.01 absorbs float error:
// 199.995 counts as 200, while 199.5 stays 199. Negative sizes and NaN give 0.
int wholePixels(float outputPixels) {
    return outputPixels > 0
               ? static_cast<int>(std::floor(std::min(outputPixels, kMaxBoxPixels) + 0.01f))
               : 0;
}

} // namespace

// Passes the function itself rather than its result, so the search for installed fonts can wait.
TextRenderer::TextRenderer(Log& log) : log_(log), fonts_(log, &FontPaths::system) {}

TextRenderer::TextRenderer(Log& log, const FontPaths& fonts) : log_(log), fonts_(log, fonts) {}

void TextRenderer::setRenderer(SDL_Renderer* renderer) {
    if (renderer != renderer_) {
        cache_.clear();
        renderer_ = renderer;
    }
}

TextKey TextRenderer::keyFor(const TextDraw& text, float boxWidth, float boxHeight,
                             float scale) const {
    TextKey key;
    // A longer text covers every box and costs seconds to lay out.
    const std::size_t shown = limits::prefixBytes(text.text, limits::kRenderedTextChars);
    key.text = text.text.substr(0, shown);
    // The ellipsis shows that text was cut. Two long texts with the same kept prefix produce the
    // same key text.
    if (shown < text.text.size()) {
        key.text += "\u2026";
    }
    key.pixelSize = pixels(text.fontSize, scale);
    key.bold = text.bold;
    key.wrap = text.wrap;
    key.bestFit = text.bestFit;
    key.align = text.hAlign;
    // Clamping would let a NaN through, so spacing that is not finite becomes 1 first.
    key.lineSpacing =
        std::isfinite(text.lineSpacing) ? std::clamp(text.lineSpacing, 0.0f, 10.0f) : 1.0f;
    key.color = packRgb(text.color);
    key.silhouette = text.silhouette;
    // 0 stands for no outline. Alpha sits in the low byte, so opaque black is 0x000000FF and stays
    // distinct from it.
    key.outline = text.outline.a > 0 ? packRgba(text.outline) : 0;
    // The box enters the key only where it affects the layout; otherwise a resized box would
    // needlessly set the same text again.
    if (text.wrap || text.bestFit) {
        key.boxWidth = wholePixels(boxWidth);
    }
    if (text.bestFit) {
        key.boxHeight = wholePixels(boxHeight);
        // Capped at pixelSize so that the best-fit range is never upside down.
        key.minPixelSize = std::min(pixels(text.minSize, scale), key.pixelSize);
    }
    return key;
}

TextLayout TextRenderer::layoutFor(const TextKey& key) {
    // A named local, because the builder holds a string_view and the string must outlive it.
    const std::string printable = printableText(key.text);
    TextLayoutBuilder builder(printable, fonts_);
    LayoutOptions options;
    options.pixelSize = key.pixelSize;
    options.bold = key.bold;
    options.lineSpacing = key.lineSpacing;
    // An outline grows the picture on every side; keep that inside the box too.
    const int margin = key.outline != 0 ? 2 * outlineThickness(key.pixelSize) : 0;
    const int boxWidth = std::max(1, key.boxWidth - margin);
    const int boxHeight = std::max(1, key.boxHeight - margin);
    if (key.wrap) {
        options.maxWidth = boxWidth;
    }
    if (key.bestFit) {
        return builder.bestFit(options, key.minPixelSize, boxWidth, boxHeight);
    }
    return builder.layout(options);
}

TextLayout TextRenderer::layout(const TextDraw& text, float boxWidth, float boxHeight,
                                float scale) {
    return layoutFor(keyFor(text, boxWidth, boxHeight, scale));
}

const TextTexture* TextRenderer::prepare(const TextDraw& text, float boxWidth, float boxHeight,
                                         float scale) {
    if (text.text.empty() || !renderer_) {
        return nullptr;
    }
    TextKey key = keyFor(text, boxWidth, boxHeight, scale);
    if (const TextTexture* cached = cache_.find(key)) {
        return cached;
    }
    const TextLayout layout = layoutFor(key);
    TextStyle style;
    // The text's own alpha is not in the key, so it is painted opaque here and draws differing
    // only in alpha share a texture.
    style.color = unpackRgb(key.color, 255);
    style.bold = key.bold;
    style.align = key.align;
    style.silhouette = key.silhouette;
    if (key.outline != 0) {
        style.outline = unpackRgb(key.outline >> 8, static_cast<std::uint8_t>(key.outline));
        // Uses the size the layout settled on, which best fit may have lowered below
        // key.pixelSize.
        style.outlinePx = outlineThickness(layout.pixelSize);
    }
    TextTexture result;
    result.pixelSize = layout.pixelSize;
    if (SurfacePtr surface = composeText(layout, fonts_, style)) {
        result.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!result.texture) {
            log_.warning(std::string("render: could not make a text texture: ") + SDL_GetError());
            // Returns before the insert, so the next call with this key tries again. A null
            // surface, by contrast, is cached as an entry without a texture.
            return nullptr;
        }
        ++texturesCreated_;
        SDL_SetTextureBlendMode(result.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(result.texture.get(), SDL_ScaleModeLinear);
        result.width = surface->w;
        result.height = surface->h;
    }
    return cache_.insert(std::move(key), std::move(result));
}

} // namespace engine::render
