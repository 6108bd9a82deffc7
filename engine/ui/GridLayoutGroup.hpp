#pragma once

#include "engine/Component.hpp"
#include "engine/math/Vec2.hpp"

namespace engine::ui {

// Places the object's active children in cells, in sibling order, row by row from the upper left,
// each time the UI lays out. Inactive children take no cell. The children's anchors, pivot and
// size are set to their cell; everything else about them stays theirs.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup> {
public:
    enum class Alignment { UpperLeft, UpperCenter };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Padding padding;
    int columns = 1; // fixed column count; below 1 counts as 1 (with a warning)
    Alignment childAlignment = Alignment::UpperLeft;
    // Sets the object's own height to what its rows need (a scroll view's content, say).
    bool fitHeight = false;

    // The height the rows of `activeChildren` cells take, padding included.
    float requiredHeight(int activeChildren) const;
    // Lays the children out; parentHeight (own units of the parent) serves fitHeight.
    void apply(GameObject& object, float parentHeight);

private:
    int columnCount() const { return columns < 1 ? 1 : columns; }
    bool warned_ = false;
};

} // namespace engine::ui
