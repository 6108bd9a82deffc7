#pragma once

#include "engine/render/SdlHandles.hpp"

namespace engine::render {

// A transparent ARGB8888 surface; null (with SDL's error set) when it cannot be made.
SurfacePtr makeArgbSurface(int width, int height);

// `surface` in ARGB8888, converted when it is in another format.
SurfacePtr toArgb(SDL_Surface& surface);

// Composites ARGB8888 `source` over ARGB8888 `target` at (x, y), straight alpha: the result keeps
// the colour of its ink on transparent ground, so text edges do not darken when drawn later.
void blendOver(const SDL_Surface& source, SDL_Surface& target, int x, int y, float opacity = 1);

// Every pixel of ARGB8888 `surface` in `color`, keeping its alpha: a picture's shape alone.
void paintShape(SDL_Surface& surface, SDL_Color color);

// `source` (ARGB8888) resized to width x height by averaging the covered area, for large
// downscales such as the fixed-size colour emoji.
SurfacePtr scaleByArea(const SDL_Surface& source, int width, int height);

} // namespace engine::render
