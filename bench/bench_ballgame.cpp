// The ball game's level scene: a frame with sixty balls in play (update, physics and the draw
// collection), the start of a level scene (build to first frame), and the longest frame while
// questions are read aloud.
#include "app/App.hpp"
#include "app/Options.hpp"
#include "app/Presentation.hpp"
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/iconBall.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/Engine.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/world/WorldDrawing.hpp"
#include "platform/EspeakTextToSpeech.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace {

constexpr double kFrame = 1.0 / 60;

struct HeadlessLevel {
    testkit::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<app::Presentation> presentation;

    HeadlessLevel() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::EngineConfig config;
        config.seed = 1;
        config.paths = {folder.path() / "data", folder.path() / "cache"};
        config.echoLog = false;
        engine = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        presentation = app::Presentation::create(*engine, options);
        app::registerScenes(*engine);
    }
    // The smallest balls, so that sixty fit in the container without ending the level.
    void start(const char* scene = "scene9Prueba", float dropEvery = 0.05f) {
        engine->loadScene(scene);
        auto* config = engine->findObjectOfType<ballgame::ConfiEscena>();
        if (auto* generator =
                config->objetoControladorVelocidad->getComponent<ballgame::ballsGenerator>()) {
            generator->generationTime = dropEvery;
        }
        engine->frame(kFrame);
        engine->findObjectOfType<ballgame::scoreControll>()->EmpiezaDeVerdad();
    }
    std::size_t balls() const { return engine->findObjectsOfType<ballgame::iconBall>().size(); }
    // Sixty balls dropped this fast stand above the danger line for a while: the level must go on.
    void keepPlaying() const {
        for (ballgame::iconBall* ball : engine->findObjectsOfType<ballgame::iconBall>()) {
            ball->gameOverComprobation = false;
        }
    }
};

void BM_LevelFrameWithSixtyBalls(benchmark::State& state) {
    HeadlessLevel level;
    level.start("scene9Prueba", 0.15f);
    for (int i = 0; i < 60 * 30 && level.balls() < 60; ++i) {
        level.engine->frame(kFrame);
        level.keepPlaying();
    }
    if (level.balls() < 60) {
        state.SkipWithError("fewer than sixty balls came into play");
        return;
    }
    engine::render::DrawList list;
    for (auto _ : state) {
        level.keepPlaying();
        level.engine->frame(kFrame);
        list.clear();
        engine::world::WorldDrawing::collect(*level.engine, list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["balls"] = static_cast<double>(level.balls());
}
BENCHMARK(BM_LevelFrameWithSixtyBalls)->Unit(benchmark::kMicrosecond);

void BM_LevelSceneStart(benchmark::State& state) {
    HeadlessLevel level;
    for (auto _ : state) {
        level.engine->loadScene("scene1Prueba");
        level.engine->frame(kFrame);
    }
}
BENCHMARK(BM_LevelSceneStart)->Unit(benchmark::kMillisecond);

// Questions asked and read aloud in English every 40 frames while the balls fall: the longest
// of the frames (the voice's poll included).
void BM_LongestFrameWhileAQuestionIsSpoken(benchmark::State& state) {
    HeadlessLevel level;
    auto tts = std::make_shared<platform::EspeakTextToSpeech>(*level.engine);
    if (!tts->initialise("en-GB")) {
        state.SkipWithError("espeak-ng is not available");
        return;
    }
    level.engine->services().set<platform::TextToSpeech>(tts);
    level.start("scene1Prueba", 1);
    double longest = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 240; ++frame) {
            auto began = std::chrono::steady_clock::now();
            if (frame % 40 == 0) {
                if (auto* driver = level.engine->findObjectOfType<ballgame::questionGenerator>()) {
                    driver->activarTextoHablado = true;
                    driver->showQuestion();
                }
            }
            tts->poll();
            level.engine->frame(kFrame);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - began)
                                            .count());
        }
    }
    state.counters["max_frame_ms"] = longest;
}
BENCHMARK(BM_LongestFrameWhileAQuestionIsSpoken)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
