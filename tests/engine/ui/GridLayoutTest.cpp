/*
 * Builds a grid object with a GridLayoutGroup, runs ui.layout() and compares the screen rectangles
 * the children end up with. A table of cases covers where cells go for a given column count,
 * spacing, padding and alignment; the single tests cover a grid that sizes itself, a column count
 * below one and layouts repeated after changes. Positions are read only after ui.layout(), which
 * overwrites what box() or a test gave the cells. Rectangles are y down, while anchoredPosition is
 * y up.
 */
#include "UiFixture.hpp"
#include "engine/ui/GridLayoutGroup.hpp"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using engine::ui::GridLayoutGroup;
using uitest::RectF;
using uitest::Vec2;

// Filled by position in the table below, so the order of the fields matters.
struct GridCase {
    const char* name;
    int children;
    int columns;
    Vec2 spacing;
    // The first number insets from the left and the third from the top: {10, 0, 20, 0} puts the
    // first cell of a grid at (100, 200) at (110, 220).
    GridLayoutGroup::Padding padding;
    GridLayoutGroup::Alignment alignment;
    // Creation indices from 0. With {0, 2} out of four children, cells 1 and 3 move up into the
    // first two places.
    std::set<int> inactive;
    std::vector<RectF> expected; // of the active children, in order; grid at (100, 200) y down
};

class GridCells : public uitest::UiFixture, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridCells, PlacesActiveChildrenInSiblingOrder) {
    const GridCase& c = GetParam();
    auto& grid = box("grid", {100, 200, 600, 800});
    auto& layout = grid.addComponent<GridLayoutGroup>();
    // The same for the whole table, which is why the expected rectangles are 100 x 50 throughout.
    layout.cellSize = {100, 50};
    layout.spacing = c.spacing;
    layout.padding = c.padding;
    layout.columns = c.columns;
    layout.childAlignment = c.alignment;
    std::vector<engine::GameObject*> active;
    for (int i = 0; i < c.children; ++i) {
        auto& cell = box("cell" + std::to_string(i), {0, 0, 1, 1}, &grid);
        // If the layout put the pivot on the cell's corner instead, a 100 x 50 cell would show up
        // 50 too far left and 25 too high.
        cell.rect().pivot = {0.5f, 0.5f}; // the grid honours each child's pivot
        if (c.inactive.count(i)) {
            cell.setActive(false);
        } else {
            active.push_back(&cell);
        }
    }
    ui.layout();
    // Stops the test on a wrong table entry, before the loop could index past the end of expected.
    ASSERT_EQ(active.size(), c.expected.size());
    for (std::size_t i = 0; i < active.size(); ++i) {
        SCOPED_TRACE(active[i]->name());
        EXPECT_EQ(*ui.screenRect(*active[i]), c.expected[i]);
    }
}

using Align = GridLayoutGroup::Alignment;

// In the row of three, x goes 110, 110 + 100 + 5 = 215, then 320, and the fourth child wraps to y
// 220 + 50 + 7 = 277. A short last row under UpperCenter starts where the full row does, at 295,
// and is not centred by itself. With one child in four columns only one column counts: 600 - 40 of
// padding leaves 560, (560 - 100) / 2 = 230, so x is 100 + 40 + 230 = 370.
INSTANTIATE_TEST_SUITE_P(
    Cells, GridCells,
    ::testing::Values(
        GridCase{"one_column",
                 3,
                 1,
                 {},
                 {},
                 Align::UpperLeft,
                 {},
                 {{100, 200, 100, 50}, {100, 250, 100, 50}, {100, 300, 100, 50}}},
        GridCase{
            "rows_of_three_with_spacing_and_padding",
            4,
            3,
            {5, 7},
            {10, 0, 20, 0},
            Align::UpperLeft,
            {},
            {{110, 220, 100, 50}, {215, 220, 100, 50}, {320, 220, 100, 50}, {110, 277, 100, 50}}},
        GridCase{"inactive_children_take_no_cell",
                 4,
                 2,
                 {},
                 {},
                 Align::UpperLeft,
                 {0, 2},
                 {{100, 200, 100, 50}, {200, 200, 100, 50}}},
        // 600 wide grid, two 100 wide cells with 10 between: the row starts 195 in.
        GridCase{"upper_centre",
                 3,
                 2,
                 {10, 0},
                 {},
                 Align::UpperCenter,
                 {},
                 {{295, 200, 100, 50}, {405, 200, 100, 50}, {295, 250, 100, 50}}},
        GridCase{"upper_centre_counts_only_used_columns",
                 1,
                 4,
                 {},
                 {40, 0, 0, 0},
                 Align::UpperCenter,
                 {},
                 {{370, 200, 100, 50}}}),
    [](const auto& test) { return std::string(test.param.name); });

class GridLayout : public uitest::UiFixture {};

TEST_F(GridLayout, FitHeightSizesTheGridToItsRows) {
    auto& grid = engine::ui::createUiObject(engine(), "grid", canvas);
    engine::ui::shape(grid).topBand(0);
    auto& layout = grid.addComponent<GridLayoutGroup>();
    layout.cellSize = {100, 50};
    layout.spacing = {0, 10};
    layout.padding = {0, 0, 5, 15};
    layout.columns = 2;
    layout.fitHeight = true;
    // Five children in two columns leave the third row half full, and it still counts as a whole
    // row.
    for (int i = 0; i < 5; ++i) {
        box("cell", {}, &grid);
    }
    ui.layout();
    // Three rows: 5 + 3 * 50 + 2 * 10 + 15.
    EXPECT_EQ(*ui.screenRect(grid), (RectF{0, 0, 1080, 190}));
    // Removes the only child of the third row, so the height drops to 5 + 2 * 50 + 10 + 15 = 130.
    grid.child(4).setActive(false);
    ui.layout();
    EXPECT_EQ(ui.screenRect(grid)->h, 130);
}

TEST_F(GridLayout, ChildrenKeepTheirOwnComponents) {
    auto& grid = box("grid", {0, 0, 500, 500});
    grid.addComponent<GridLayoutGroup>().cellSize = {40, 40};
    auto& cell = box("cell", {300, 300, 5, 5}, &grid);
    // Set before the layout runs, so a layout that replaced or reset the Image would fail the last
    // check.
    cell.getComponent<engine::ui::Image>()->color = engine::Color::hex(0x123456);
    ui.layout();
    EXPECT_EQ(*ui.screenRect(cell), (RectF{0, 0, 40, 40}));
    EXPECT_EQ(cell.getComponent<engine::ui::Image>()->color, engine::Color::hex(0x123456));
}

TEST_F(GridLayout, ColumnCountBelowOneWarnsAndUsesOne) {
    auto& grid = box("grid", {0, 0, 500, 500});
    // The other fields keep their defaults; the rectangle expected below relies on 100 x 100 cells
    // without vertical spacing.
    grid.addComponent<GridLayoutGroup>().columns = 0;
    box("a", {}, &grid);
    auto& second = box("b", {}, &grid);
    // Laid out twice because the warning must be logged once and not again on the second pass.
    ui.layout();
    ui.layout();
    EXPECT_EQ(t.logCount("columns 0 is below 1"), 1u);
    EXPECT_EQ(*ui.screenRect(second), (RectF{0, 100, 100, 100}));
}

// Layout keeps the grids it found until the scene's structure changes; what changes without
// touching the structure (fields, sizes, a cell moved by hand) is still laid out every time.
TEST_F(GridLayout, FollowsChangesThatLeaveTheStructureAlone) {
    auto& outer = box("outer", {0, 0, 600, 600});
    auto& grid = engine::ui::createUiObject(engine(), "grid", outer);
    engine::ui::shape(grid).topBand(0);
    auto& layout = grid.addComponent<GridLayoutGroup>();
    layout.cellSize = {100, 100};
    layout.columns = 2;
    layout.fitHeight = true;
    auto& first = box("a", {}, &grid);
    auto& second = box("b", {}, &grid);
    ui.layout();
    EXPECT_EQ(*ui.screenRect(second), (RectF{100, 0, 100, 100}));

    // From here to the next layout() no object is added, removed or moved in the hierarchy, so a
    // grid that cached its results along with its structure would show the old rectangles.
    layout.cellSize = {50, 50};
    // The grid owns the position of its cells: this move, 400 right and 400 down, is undone by the
    // next layout.
    first.rect().anchoredPosition = {400, -400};
    outer.rect().sizeDelta.y += 100; // the parent's height moves what fitHeight asks for
    ui.layout();
    EXPECT_EQ(*ui.screenRect(first), (RectF{0, 0, 50, 50}));
    EXPECT_EQ(*ui.screenRect(second), (RectF{50, 0, 50, 50}));
    EXPECT_EQ(ui.screenRect(grid)->h, 50);

    // A disabled grid places nothing, so the move by hand survives this time. It has to be
    // repeated because the previous layout overwrote it.
    layout.setEnabled(false);
    first.rect().anchoredPosition = {400, -400};
    ui.layout();
    EXPECT_EQ(ui.screenRect(first)->x, 400);
    layout.setEnabled(true);
    // A new child does change the structure. As third in two columns it opens the second row, at y
    // 50 with the 50 x 50 cells set above.
    auto& third = box("c", {}, &grid);
    ui.layout();
    EXPECT_EQ(*ui.screenRect(third), (RectF{0, 50, 50, 50}));
}

} // namespace
