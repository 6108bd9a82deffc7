/*
 * Lays out the active children of an object in rows of fixed-size cells, filled left to right and
 * top to bottom. apply() first fits the object's own height if asked, then overwrites each child's
 * anchors, size and position; inactive children take no cell.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::ui {

float GridLayoutGroup::requiredHeight(int activeChildren) const {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With no children only the
    // padding remains.
    const int rows = (activeChildren + columnCount() - 1) / columnCount();
    const float cells = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    return padding.top + cells + padding.bottom;
}

void GridLayoutGroup::apply(GameObject& object, float parentHeight) {
    if (columns < 1 && !warned_) {
        object.engine().log().warning("GridLayoutGroup on " + object.name() + ": columns " +
                                      std::to_string(columns) + " is below 1, using 1");
        warned_ = true;
    }
    std::vector<GameObject*> cells;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (object.child(i).activeSelf()) {
            cells.push_back(&object.child(i));
        }
    }
    if (fitHeight) {
        RectTransform& own = object.rect();
        // sizeDelta comes on top of the anchors' span, so that share is taken off: a required 500
        // with anchors stretched over a parent of 800 gives -300.
        own.sizeDelta.y = requiredHeight(static_cast<int>(cells.size())) -
                          (own.anchorMax.y - own.anchorMin.y) * parentHeight;
    }

    const int cols = columnCount();
    // Centring counts the columns really used, so a single short row sits in the middle.
    const int usedColumns = std::min(cols, static_cast<int>(cells.size()));
    const float rowWidth = usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x;
    const bool centred = childAlignment == Alignment::UpperCenter;
    const Vec2 anchor{centred ? 0.5f : 0.0f, 1.0f};
    const float startX =
        centred ? -rowWidth / 2 + (padding.left - padding.right) / 2 : padding.left;

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        RectTransform& r = cells[i]->rect();
        r.anchorMin = r.anchorMax = anchor;
        r.sizeDelta = cellSize;
        const float left = startX + col * (cellSize.x + spacing.x);
        const float top = -padding.top - row * (cellSize.y + spacing.y);
        // Turns the cell's top left corner into its pivot point, with y pointing up: a centred
        // pivot in a 100 x 100 cell lies 50 right of and 50 below the corner.
        r.anchoredPosition = {left + r.pivot.x * cellSize.x, top - (1 - r.pivot.y) * cellSize.y};
    }
}

} // namespace engine::ui
