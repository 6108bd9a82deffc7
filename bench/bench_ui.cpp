// Cost of the canvas per frame on a busy screen: a scrolling grid of buttons with labels.
#include "engine/render/DrawList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSetup.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// A canvas with one scroll view whose content holds the given number of cells. Each cell is two
// objects, a button with its image and a label inside it, so 400 cells make 800 objects.
struct BusyScreen {
    explicit BusyScreen(int cells) : ui(ui::installUi(t.engine())) {
        GameObject& canvas = ui::createCanvas(t.engine(), "Canvas");
        GameObject& view = ui::createUiObject(t.engine(), "View", canvas);
        ui::shape(view).stretch({40, 300, 40, 200});
        view.addComponent<ui::Image>(Color::hex(0x202040));
        auto& scroll = view.addComponent<ui::ScrollRect>();
        GameObject& content = ui::createUiObject(t.engine(), "Content", view);
        ui::shape(content).topBand(0);
        auto& grid = content.addComponent<ui::GridLayoutGroup>();
        // Four cells of 230 and three gaps of 20 take 980 across. Downwards, 40 cells make 10 rows
        // spanning 2480, and 400 make 100 rows spanning 24980.
        grid.columns = 4;
        grid.cellSize = {230, 230};
        grid.spacing = {20, 20};
        grid.fitHeight = true;
        scroll.content = &content;
        for (int i = 0; i < cells; ++i) {
            GameObject& cell = ui::createUiObject(t.engine(), "Cell", content);
            cell.addComponent<ui::Image>(Color::hex(0xFFCC00)).cornerRadius = 24;
            cell.addComponent<ui::Button>();
            GameObject& label = ui::createUiObject(t.engine(), "Label", cell);
            ui::stretch(label, {10, 10, 10, 10});
            label.addComponent<ui::Text>("Item " + std::to_string(i), 36);
        }
        // BM_HitTest never calls layout itself, so the positions it tests against come from this
        // call.
        ui.layout();
    }
    // Must stay declared before ui: members are initialised in this order, and ui is bound by
    // calling installUi on this engine.
    testkit::TestEngine t;
    ui::UiSystem& ui;
};

void BM_LayoutAndCollect(benchmark::State& state) {
    BusyScreen screen(static_cast<int>(state.range(0)));
    render::DrawList list;
    for (auto _ : state) {
        // Without this the list would grow with each iteration, and the commands counter, read
        // after the loop, would no longer be that of one frame.
        list.clear();
        // Nothing changes between iterations, so this is the layout cost of a screen at rest.
        screen.ui.layout();
        screen.ui.collect(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_LayoutAndCollect)->Arg(40)->Arg(400);

void BM_HitTest(benchmark::State& state) {
    BusyScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The same point each time, so the two sizes differ only in the number of cells.
        benchmark::DoNotOptimize(screen.ui.hitTest({540, 900}));
    }
}
BENCHMARK(BM_HitTest)->Arg(40)->Arg(400);

} // namespace

BENCHMARK_MAIN();
