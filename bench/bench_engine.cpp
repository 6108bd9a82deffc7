// Costs of the engine core's hot paths: copying templates, due timed calls, the update pass.
#include "engine/Engine.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>

namespace {

// The update pass and the timed call both do one increment, so the measured cost is mostly the
// engine's. The sibling reference gives each copied template links between its own objects.
struct Counter : engine::ComponentOf<Counter> {
    int updates = 0;
    engine::Ref<engine::GameObject> sibling;
    static void declareOperations(engine::OperationTable& table) {
        table.add("Bump", &Counter::bump);
    }
    void update() override { ++updates; }
    void bump() { ++updates; }
};

// A panel-like template: a root with 49 descendants in a few levels, each with a component that
// references another object of the template.
engine::GameObject& makeTemplate(engine::Engine& engine) {
    auto& root = engine.createObject("Template");
    // The original stays inactive; the benchmark activates each copy itself, inside the timed
    // part.
    root.setActive(false);
    std::vector<engine::GameObject*> all{&root};
    for (int i = 1; i < 50; ++i) {
        // Four children per parent: nodes 1 to 4 hang under the root, 5 to 8 under node 1, and 49
        // under node 12.
        auto& o = engine.createObject("Node" + std::to_string(i),
                                      all[static_cast<std::size_t>((i - 1) / 4)]);
        o.rect().sizeDelta = {100, 40};
        all.push_back(&o);
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The modulo links the last object back to the root.
        all[i]->addComponent<Counter>().sibling = *all[(i + 1) % all.size()];
    }
    return root;
}

void BM_InstantiateTemplate50(benchmark::State& state) {
    testkit::TestEngine t;
    auto& original = makeTemplate(t.engine());
    auto& canvas = t->createObject("Canvas");
    for (auto _ : state) {
        auto& copy = t->instantiate(original, &canvas);
        copy.setActive(true);
        benchmark::DoNotOptimize(&copy);
        // Destroying the copy and running the next frame are not timed, and they keep copies from
        // piling up between iterations.
        state.PauseTiming();
        t->destroy(copy);
        t.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTemplate50);

void BM_TimedCallsDueInOneFrame(benchmark::State& state) {
    const int calls = static_cast<int>(state.range(0));
    testkit::TestEngine t;
    std::vector<Counter*> targets;
    for (int i = 0; i < 100; ++i) {
        targets.push_back(&t->createObject("T").addComponent<Counter>());
    }
    t.step();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < calls; ++i) {
            // The delays cycle through 0 to 0.006 seconds, so calls are queued out of time order;
            // the one-second margin in runDue() makes them all due.
            targets[static_cast<std::size_t>(i % 100)]->invoke("Bump", 0.001 * (i % 7));
        }
        state.ResumeTiming();
        t->timedCalls().runDue(t->time().time + 1.0);
    }
    state.SetItemsProcessed(state.iterations() * calls);
}
BENCHMARK(BM_TimedCallsDueInOneFrame)->Arg(10000);

void BM_FrameWithUpdates(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    testkit::TestEngine t;
    auto& root = t->createObject("Root");
    for (int i = 0; i < objects; ++i) {
        // Every tenth object goes under the root and the next nine under that one: 2000 objects
        // make 200 groups of ten.
        auto& parent = i % 10 == 0 ? root : root.child(root.childCount() - 1);
        t->createObject("O", &parent).addComponent<Counter>();
    }
    t.step();
    for (auto _ : state) {
        t.step();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_FrameWithUpdates)->Arg(2000);

} // namespace

BENCHMARK_MAIN();
