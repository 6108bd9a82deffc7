// The real party scene, headless as the program runs it: the cost of one frame with a question
// panel open (update, layout and the immediate-mode pass; nothing drawn), and how much faster than
// real time the scene runs while a player answers, moves on and goes back.
#include "bench/PartyRun.hpp"
#include "engine/render/Renderer.hpp"

#include <benchmark/benchmark.h>

namespace {

// One answer, its result, the next question and back to the first (which has no way back): the
// panel's busiest path, repeatable.
const char* const kAnswerAndBack = R"(tap YesButton
wait 1.5
tap NextButton
wait 1.2
tap PreviousButton
wait 1.2
expect-active YesButton
expect-inactive PreviousButton
)";

void BM_PartyFrameQuestionPanelOpen(benchmark::State& state) {
    benchkit::PartyRun run;
    run.drive(benchkit::kToQuestionPanel);
    for (auto _ : state) {
        run.frame();
    }
}
BENCHMARK(BM_PartyFrameQuestionPanelOpen)->Unit(benchmark::kMicrosecond);

void BM_PartySimulatedHeadless(benchmark::State& state) {
    benchkit::PartyRun run;
    run.drive(benchkit::kToQuestionPanel);
    const double start = run.engine().time().unscaledTime;
    for (auto _ : state) {
        run.drive(kAnswerAndBack);
    }
    // Simulated seconds per second of the frames' CPU time: a rate over wall time would follow
    // the load of the machine more than the game.
    state.counters["times_real_time"] =
        benchmark::Counter(run.engine().time().unscaledTime - start, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartySimulatedHeadless)->Unit(benchmark::kMillisecond);

// The whole picture of the open panel drawn by the software renderer, as a screenshot draws it.
void BM_PartyPictureQuestionPanel(benchmark::State& state) {
    benchkit::PartyRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    run.drive(benchkit::kToQuestionPanel);
    run.presentation().renderNow(); // warm: texts set, textures made
    for (auto _ : state) {
        run.presentation().renderNow();
    }
    const auto& stats = run.presentation().renderer().stats();
    state.counters["commands_painted"] = static_cast<double>(stats.commandsDrawn);
    state.counters["commands_hidden"] = static_cast<double>(stats.commandsHidden);
}
BENCHMARK(BM_PartyPictureQuestionPanel)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
