#pragma once

#include "engine/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextCache.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine::render {

// Sets text at the output's pixel size and keeps each result as a texture until it changes.
class TextRenderer {
public:
    // The installed fonts, looked for when text is first set.
    explicit TextRenderer(Log& log);
    TextRenderer(Log& log, const FontPaths& fonts);

    // Textures belong to one SDL renderer; changing it drops them.
    void setRenderer(SDL_Renderer* renderer);

    // `text` set for a box of boxWidth x boxHeight output pixels, at `scale` output pixels per
    // canvas unit. Null when there is nothing to draw.
    const TextTexture* prepare(const TextDraw& text, float boxWidth, float boxHeight, float scale);

    // The lines `prepare` would draw, best fit applied.
    TextLayout layout(const TextDraw& text, float boxWidth, float boxHeight, float scale);

    FontLibrary& fonts() { return fonts_; }
    std::size_t hits() const { return cache_.hits(); }
    std::size_t misses() const { return cache_.misses(); }
    std::size_t cachedTextures() const { return cache_.size(); }
    std::size_t texturesCreated() const { return texturesCreated_; }

private:
    TextKey keyFor(const TextDraw& text, float boxWidth, float boxHeight, float scale) const;
    TextLayout layoutFor(const TextKey& key);

    Log& log_;
    FontLibrary fonts_;
    TextCache cache_;
    SDL_Renderer* renderer_ = nullptr;
    std::size_t texturesCreated_ = 0;
};

} // namespace engine::render
