#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/render/TextLayout.hpp"

namespace engine::render {

struct TextStyle {
    SDL_Color color{0, 0, 0, 255};
    bool bold = false;
    HAlign align = HAlign::Center;
    SDL_Color outline{0, 0, 0, 0};
    int outlinePx = 0;
    bool silhouette = false; // colour emoji by their shape, in `color`
};

// Thickness of an outline for text of `pixelSize`.
int outlineThickness(int pixelSize);

// Draws a laid-out text into one transparent surface, lines aligned inside the widest one; an
// outline, when asked for, adds outlinePx on every side.
SurfacePtr composeText(const TextLayout& layout, FontLibrary& fonts, const TextStyle& style);

} // namespace engine::render
