// How fast a headless run goes: simulated seconds per wall-clock second of the gallery scene,
// with the picture drawn on demand (as headless runs do) and with it drawn every frame.
#include "app/App.hpp"
#include "app/Options.hpp"
#include "app/Presentation.hpp"
#include "engine/Engine.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Members are destroyed in reverse order: the presentation goes before the engine it was created
// on, and the folder holding the engine's data and cache paths goes last.
struct HeadlessGallery {
    testkit::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::Presentation> presentation;

    HeadlessGallery(int width, int height) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::EngineConfig config;
        config.seed = 1;
        config.paths = {folder.path() / "data", folder.path() / "cache"};
        config.echoLog = false;
        engine = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        options.windowWidth = width;
        options.windowHeight = height;
        presentation = app::Presentation::create(*engine, options);
        app::registerScenes(*engine);
        engine->loadScene("gallery");
        // Half a simulated second passes here, so the scene's first frames stay out of the
        // timings.
        for (int i = 0; i < 30; ++i) {
            engine->frame(1.0 / 60);
        }
    }
};

void BM_HeadlessFrames(benchmark::State& state) {
    HeadlessGallery run(540, 960);
    for (auto _ : state) {
        run.engine->frame(1.0 / 60);
    }
    // Each iteration simulates 1/60 second and kIsRate divides by the measured time: 600
    // iterations in 0.5 seconds give 10 / 0.5 = 20.
    state.counters["simulated_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrames);

void BM_HeadlessFramesDrawnEveryFrame(benchmark::State& state) {
    HeadlessGallery run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        run.engine->frame(1.0 / 60);
        // Forces a picture for each frame, so the gap to BM_HeadlessFrames at 540 by 960 is the
        // cost of drawing.
        run.presentation->renderNow();
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
// The second size has four times the pixels of the first, which shows how drawing scales with
// area.
BENCHMARK(BM_HeadlessFramesDrawnEveryFrame)->Args({540, 960})->Args({1080, 1920});

} // namespace

BENCHMARK_MAIN();
