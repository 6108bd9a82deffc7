// Costs of the tween pass and of animators, per frame, for a screenful and far more.
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Animator.hpp"
#include "engine/ui/AnimatorPresets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>

namespace {

// Objects each with a yoyo move looping forever, so the pass never runs dry.
void BM_TweenPass(benchmark::State& state) {
    testkit::TestEngine t;
    auto& tweens = engine::tween::install(t.engine());
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = t->createObject("Box");
        tweens.move(o, {100, 50, 0}, 0.5 + i % 7 * 0.1).loops(-1, engine::tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.update(1.0 / 60, 1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPass)->Arg(100)->Arg(1000)->Arg(10000);

// Starting and finishing short tweens: what a busy scene of score counters costs.
void BM_TweenChurn(benchmark::State& state) {
    testkit::TestEngine t;
    auto& tweens = engine::tween::install(t.engine());
    auto& o = t->createObject("Counter");
    int shown = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            tweens.integer(o, 0, 1250, 0.05, [&](int v) { shown = v; });
        }
        for (int frame = 0; frame < 4; ++frame) {
            tweens.update(1.0 / 60, 1.0 / 60);
        }
    }
    benchmark::DoNotOptimize(shown);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenChurn);

// Popups opening over and over: a state change and a clip pose per animator per frame.
void BM_AnimatorTick(benchmark::State& state) {
    testkit::TestEngine t;
    std::vector<engine::ui::Animator*> animators;
    auto controller = engine::ui::popupController();
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = t->createObject("Popup");
        o.addComponent<engine::ui::CanvasGroup>();
        animators.push_back(&o.addComponent<engine::ui::Animator>(controller));
    }
    int frame = 0;
    for (auto _ : state) {
        const bool open = (++frame / 30) % 2 == 0;
        for (auto* animator : animators) {
            animator->setBool("Open", open);
            animator->tick(1.0 / 60);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorTick)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
