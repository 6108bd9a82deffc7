#pragma once

#include "engine/render/DrawList.hpp"

#include <vector>

namespace engine::render {

using Polygon = std::vector<Vec2>;

// The part of `rect` a fill leaves visible, as convex polygons in the same units (y down).
// An empty list draws nothing; `snap` puts straight cuts on whole pixels.
std::vector<Polygon> fillRegion(FillMethod method, float amount, FillOrigin origin, bool clockwise,
                                RectF rect, bool snap);

// Whether the fill leaves `rect` whole.
bool fillsWhole(FillMethod method, float amount);

// The convex polygon `polygon` cut to the rectangle.
Polygon clipToRect(const Polygon& polygon, RectF rect);

} // namespace engine::render
