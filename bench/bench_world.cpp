// The world layer: one physics step with a pile of 60 and of 300 balls, settled (asleep) and
// still moving; one world frame
// (updates, physics, particles, draw collection) with 60 balls and bursts going off; and one
// software-rendered 540x960 frame of the world gallery.
#include "app/App.hpp"
#include "app/Options.hpp"
#include "app/Presentation.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/EdgeCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleEmitter.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldDrawing.hpp"
#include "engine/world/WorldText.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace engine;
using namespace engine::physics;
using namespace engine::world;

// A container 5 units wide with `count` balls of 0.47 dropped in and left to settle.
struct Pile {
    testkit::TestEngine t{1};
    PhysicsWorld* world = nullptr;
    std::vector<GameObject*> balls;

    // `settleSeconds` < 0: until every ball sleeps (at most two minutes).
    explicit Pile(int count, bool drawn = false, double settleSeconds = -1) {
        // The world is fetched from the engine in t and kept as a plain pointer, so it is usable
        // for as long as t lives; the benchmarks step it directly without running a whole frame.
        world = &PhysicsWorld::install(t.engine());
        GameObject& box = t->createObject("Container");
        // An open-topped box: down the left wall from y = 40, along the floor at y = 0 and up the
        // right wall. The last of 300 balls starts at 1 + 0.12 * 299 = 36.88, still between the
        // walls.
        box.addComponent<EdgeCollider>().points = {{-2.5f, 40}, {-2.5f, 0}, {2.5f, 0}, {2.5f, 40}};
        box.getComponent<EdgeCollider>()->refresh();
        if (drawn) {
            t->createObject("Camera").addComponent<Camera>();
        }
        for (int i = 0; i < count; ++i) {
            GameObject& o = t->createObject("Ball");
            // Centres lie within 2 units of the middle, so a ball of radius 0.235 reaches 2.235 at
            // most and starts clear of the walls at 2.5. Starting heights differ by just 0.12,
            // less than a ball's diameter, so neighbours can begin overlapped.
            o.transform().localPosition = {t->random().range(-2.0f, 2.0f),
                                           1 + 0.12f * static_cast<float>(i), 0};
            o.transform().localScale = {0.47f, 0.47f, 1};
            o.addComponent<Rigidbody>();
            o.addComponent<CircleCollider>().radius = 0.5f;
            if (drawn) {
                auto& disc = o.addComponent<SpriteRenderer>();
                disc.cornerRadius = 0.5f;
                GameObject& icon = t->createObject("Icon", &o);
                icon.addComponent<WorldText>().text = "🐶";
            }
            balls.push_back(&o);
        }
        // A fixed time leaves the pile in motion on purpose; 1.5 is what the moving benchmark
        // passes.
        if (settleSeconds >= 0) {
            t.advance(settleSeconds);
            return;
        }
        // Sleep is checked between simulated seconds, so the pile may rest for part of the last
        // one. After 120 seconds the loop ends even with balls awake.
        for (int second = 0; second < 120 && awake() > 0; ++second) {
            t.advance(1);
        }
    }

    // Relies on the constructor having given each ball a Rigidbody; the pointer is not checked.
    int awake() const {
        int n = 0;
        for (GameObject* ball : balls) {
            n += ball->getComponent<Rigidbody>()->sleeping() ? 0 : 1;
        }
        return n;
    }
};

void BM_PhysicsStepSettled(benchmark::State& state) {
    // Dropping and settling happen here, outside the timed loop.
    Pile pile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pile.world->step();
    }
    state.counters["bodies"] = static_cast<double>(pile.world->bodyCount());
    // Read after timing, this shows whether the pile really slept; a value above 0 means that
    // moving balls were part of the measurement.
    state.counters["awake"] = pile.awake();
}
BENCHMARK(BM_PhysicsStepSettled)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same piles while they still move: a second and a half after the drop.
void BM_PhysicsStepMoving(benchmark::State& state) {
    // The timed steps carry the same pile onward, so the awake count below describes its state
    // after the last step, not at the start.
    Pile pile(static_cast<int>(state.range(0)), false, 1.5);
    for (auto _ : state) {
        pile.world->step();
    }
    state.counters["awake"] = pile.awake();
}
BENCHMARK(BM_PhysicsStepMoving)->Arg(60)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameWithBursts(benchmark::State& state) {
    // The drawn pile adds a camera, and a disc with a text icon as its child for each ball, so
    // collecting has sprites and text to gather.
    Pile pile(60, true);
    GameObject& effect = pile.t->createObject("Burst");
    effect.transform().localPosition = {0, 2, -1};
    auto& emitter = effect.addComponent<ParticleEmitter>();
    emitter.burst = 48;
    emitter.lifetime = 0.8f;
    emitter.gravity = {0, -5};
    render::DrawList list;
    long frame = 0;
    std::size_t commands = 0;
    for (auto _ : state) {
        // Frames 0, 20, 40 and so on start a burst. At 60 frames a second a lifetime of 0.8 lasts
        // 48 frames, so up to three bursts overlap, about 3 * 48 = 144 particles.
        if (frame++ % 20 == 0) {
            emitter.play(); // a ball bursts three times a second
        }
        pile.t.step();
        // Emptied before collecting, so that the size read below is that of a single frame; the
        // counter reports the last one.
        list.clear();
        WorldDrawing::collect(pile.t.engine(), list);
        commands = list.size();
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_WorldFrameWithBursts)->Unit(benchmark::kMicrosecond);

void BM_WorldGalleryRendered(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the engine and therefore destroyed after it: the data and cache folders
    // outlast the engine that was given them.
    testkit::TempFolder folder;
    EngineConfig config;
    config.seed = 1;
    config.paths = {folder.path() / "data", folder.path() / "cache"};
    config.echoLog = false;
    Engine engine(config);
    app::Options options;
    options.headless = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    auto presentation = app::Presentation::create(engine, options);
    app::registerScenes(engine);
    engine.loadScene("world");
    // 300 frames of 1/60 second let the scene run for 5 simulated seconds before timing starts.
    for (int i = 0; i < 300; ++i) {
        engine.frame(1.0 / 60);
    }
    // Both the engine's frame and the rendering are timed, so the result is not the cost of
    // drawing alone.
    for (auto _ : state) {
        engine.frame(1.0 / 60);
        presentation->renderNow();
    }
}
BENCHMARK(BM_WorldGalleryRendered)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
