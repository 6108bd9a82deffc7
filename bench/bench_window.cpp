// The real party game in a window: what a frame costs when nothing on screen changed (events
// polled, platform services, update, layout, the immediate-mode pass, the draw list collected and
// found equal to the one shown; nothing painted or presented), against the same frame painted and
// presented again. Without a display SDL's offscreen video driver stands in for it (a window
// with the same software renderer, its pixels kept in memory). Frames are not paced.
#include "bench/PartyRun.hpp"
#include "engine/render/Renderer.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// The open question panel, once its animations have ended.
std::unique_ptr<benchkit::PartyRun> settledPanel() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // The sound device is not what is measured.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto run = std::make_unique<benchkit::PartyRun>(540, 960, std::filesystem::path{}, true);
    run->drive(benchkit::kToQuestionPanel);
    for (int i = 0; i < 120; ++i) {
        run->frame();
    }
    return run;
}

void BM_WindowFrameUnchanged(benchmark::State& state) {
    auto run = settledPanel();
    const auto& stats = run->presentation().renderer().stats();
    const std::size_t presents = stats.presents;
    const std::size_t unchanged = stats.framesUnchanged;
    for (auto _ : state) {
        run->frame();
    }
    if (stats.presents != presents) {
        state.SkipWithError("a frame changed: this is not an unchanged frame");
    }
    state.counters["frames_unchanged"] = static_cast<double>(stats.framesUnchanged - unchanged);
}
BENCHMARK(BM_WindowFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_WindowFramePaintedAgain(benchmark::State& state) {
    auto run = settledPanel();
    const auto& stats = run->presentation().renderer().stats();
    const std::size_t presents = stats.presents;
    for (auto _ : state) {
        // As after the window was exposed: the same frame painted and presented.
        run->presentation().renderer().invalidate();
        run->frame();
    }
    state.counters["presents"] = static_cast<double>(stats.presents - presents);
}
BENCHMARK(BM_WindowFramePaintedAgain)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
