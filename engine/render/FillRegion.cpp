/*
 * Computes which part of a rectangle a partial fill covers, as convex polygons. Straight fills
 * give one rectangle and radial fills a fan of triangles around the centre, while a full fill is
 * the plain rectangle and an empty one gives no polygons. clipToRect separately trims such a
 * polygon to a rectangle.
 */
#include "engine/render/FillRegion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

Polygon rectPolygon(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A negative length measures back from the far side: from 100, length -50 and fraction 0.25 give
// 87.5, or 88 when snapped.
float cut(float from, float length, float fraction, bool snap) {
    const float at = from + length * fraction;
    return snap ? std::round(at) : at;
}

// Direction from the centre, in a y-down unit square, that the radial fill starts from.
Vec2 startDirection(FillOrigin origin) {
    // Wraps any origin into 0 to 3, negative ones included: -1 becomes 3.
    switch (((origin % 4) + 4) % 4) {
    case 1:
        return {1, 0};
    case 2:
        return {0, -1};
    case 3:
        return {-1, 0};
    default:
        return {0, 1};
    }
}

// Where the ray from the centre of the unit square at `angle` (from `start`, clockwise on screen
// when positive) leaves the square.
Vec2 onSquare(Vec2 start, float angle) {
    // With y down, a positive angle turns clockwise on screen: from the bottom (0, 1), a quarter
    // turn gives (-1, 0), the left.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec2 d{start.x * c - start.y * s, start.x * s + start.y * c};
    // Stretches the direction until its larger part is 0.5, which puts the point on the square's
    // edge. An eighth of a turn from the bottom lands on the corner (0, 1).
    const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2{0.5f, 0.5f} + d * reach;
}

std::vector<Polygon> radialFan(float amount, FillOrigin origin, bool clockwise, RectF rect) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    constexpr float kEighth = kTurn / 8;
    const float sweep = amount * kTurn;
    const float sign = clockwise ? 1.0f : -1.0f;
    const Vec2 start = startDirection(origin);
    // Corners of the square lie at odd eighths of a turn from any side's middle.
    std::vector<float> angles{0};
    // Each corner passed needs its own point, or a triangle's straight edge would slice it off. An
    // amount of 0.5 gives angles of 0, 45, 135 and 180 degrees, so three triangles. The strict
    // comparison avoids an empty triangle when the sweep ends exactly on a corner.
    for (int k = 1; k < 8; k += 2) {
        if (k * kEighth < sweep) {
            angles.push_back(k * kEighth);
        }
    }
    angles.push_back(sweep);
    auto toRect = [&](Vec2 unit) {
        // Angles are taken in the unit square and stretched afterwards, so in an oblong rectangle
        // the corners still fall at odd eighths.
        return Vec2{rect.x + unit.x * rect.w, rect.y + unit.y * rect.h};
    };
    const Vec2 centre = toRect({0.5f, 0.5f});
    std::vector<Polygon> fan;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        fan.push_back({centre, toRect(onSquare(start, sign * angles[i])),
                       toRect(onSquare(start, sign * angles[i + 1]))});
    }
    return fan;
}

} // namespace

bool fillsWhole(FillMethod method, float amount) {
    return method == FillMethod::None || amount >= 1;
}

std::vector<Polygon> fillRegion(FillMethod method, float amount, FillOrigin origin, bool clockwise,
                                RectF rect, bool snap) {
    const float x0 = rect.x;
    const float y0 = rect.y;
    const float x1 = rect.x + rect.w;
    const float y1 = rect.y + rect.h;
    if (fillsWhole(method, amount)) {
        return {rectPolygon(x0, y0, x1, y1)};
    }
    // Written this way round so that a NaN amount also fills nothing.
    if (!(amount > 0)) {
        return {};
    }
    switch (method) {
    case FillMethod::Horizontal:
        if (origin == 1) {
            return {rectPolygon(cut(x1, -rect.w, amount, snap), y0, x1, y1)};
        }
        return {rectPolygon(x0, y0, cut(x0, rect.w, amount, snap), y1)};
    case FillMethod::Vertical:
        if (origin == 1) {
            return {rectPolygon(x0, y0, x1, cut(y0, rect.h, amount, snap))};
        }
        return {rectPolygon(x0, cut(y1, -rect.h, amount, snap), x1, y1)};
    case FillMethod::Radial360:
        return radialFan(amount, origin, clockwise, rect);
    case FillMethod::None:
        break;
    }
    return {rectPolygon(x0, y0, x1, y1)};
}

// Cuts the polygon by one side of the rectangle after another, each pass working on the result of
// the last. Either winding works, but the polygon should be convex, since the result is a single
// outline.
Polygon clipToRect(const Polygon& polygon, RectF rect) {
    struct Edge {
        int axis;    // 0: x, 1: y
        float limit; // keep points on the side given by `keepBelow`
        bool keepBelow;
    };
    const Edge edges[] = {{0, rect.x, false},
                          {0, rect.x + rect.w, true},
                          {1, rect.y, false},
                          {1, rect.y + rect.h, true}};
    Polygon current = polygon;
    for (const Edge& edge : edges) {
        if (current.empty()) {
            break;
        }
        auto value = [&](Vec2 p) { return edge.axis == 0 ? p.x : p.y; };
        auto inside = [&](Vec2 p) {
            return edge.keepBelow ? value(p) <= edge.limit : value(p) >= edge.limit;
        };
        Polygon next;
        for (std::size_t i = 0; i < current.size(); ++i) {
            const Vec2 a = current[i];
            const Vec2 b = current[(i + 1) % current.size()];
            if (inside(a)) {
                next.push_back(a);
            }
            if (inside(a) != inside(b)) {
                // The two ends lie on different sides of the limit, so the divisor is not zero.
                // With a limit of 10, going from 4 to 16 gives t = 0.5.
                const float t = (edge.limit - value(a)) / (value(b) - value(a));
                next.push_back(Vec2::lerp(a, b, t));
            }
        }
        current = std::move(next);
    }
    // Fewer than three points enclose no area.
    return current.size() >= 3 ? current : Polygon{};
}

} // namespace engine::render
