#pragma once

#include "engine/math/Vec2.hpp"
#include "engine/math/Vec3.hpp"

namespace engine {

// Local placement of an object relative to its parent. Rotation is about Z only, in degrees:
// everything this engine draws is 2D.
struct Transform {
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale = Vec3::one();
};

// Extra placement of canvas objects: a rectangle anchored inside the parent's rectangle.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;
    // Room the canvas makes for larger text, added to the size and to where the pivot sits; set
    // by the UI's layout (zero at the plain text size), never by builders.
    Vec2 reflowSize;
    Vec2 reflowOffset;
};

} // namespace engine
