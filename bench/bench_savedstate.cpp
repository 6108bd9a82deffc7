// The ball game's saved-state file: encoding and strict decoding in memory, a durable write
// (temporary file, fsync, rename, folder fsync) and a read from the page cache.

#include "ballgame/SavedStateFile.hpp"
#include "engine/Log.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <benchmark/benchmark.h>

namespace {

// Only index 0 of the two per-phase arrays is filled; the rest keeps its defaults. The four
// benchmarks share this data, so their figures describe the same state.
ballgame::DatosAGuardar sample() {
    ballgame::DatosAGuardar datos;
    datos.numeroDeMonedas = 4321;
    datos.numeroDeEstrellasFase[0].fill(3);
    datos.maximaPuntuacionFase[0].fill(1990);
    return datos;
}

void BM_SavedStateEncode(benchmark::State& state) {
    const auto datos = sample();
    for (auto _ : state) {
        // toRecord is inside the loop, so the figure covers building the record as well as
        // encoding it.
        benchmark::DoNotOptimize(platform::nrbf::encode(ballgame::SavedStateFile::toRecord(datos)));
    }
}
BENCHMARK(BM_SavedStateEncode);

void BM_SavedStateDecode(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding and fromRecord are timed.
    const auto bytes = platform::nrbf::encode(ballgame::SavedStateFile::toRecord(sample()));
    for (auto _ : state) {
        auto record = platform::nrbf::decode(bytes);
        benchmark::DoNotOptimize(ballgame::SavedStateFile::fromRecord(*record));
    }
    // The total over the iterations, from which the library works out bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SavedStateDecode);

void BM_SavedStateSaveDurable(benchmark::State& state) {
    testkit::TempFolder folder;
    engine::Log log;
    log.setEcho(false);
    const auto file = folder.path() / "datos.dat";
    const auto datos = sample();
    for (auto _ : state) {
        // Each iteration saves to the same path, so after the first one a file is already there to
        // be replaced.
        benchmark::DoNotOptimize(ballgame::SavedStateFile::save(file, datos, log));
    }
}
BENCHMARK(BM_SavedStateSaveDurable)->Unit(benchmark::kMicrosecond);

void BM_SavedStateLoad(benchmark::State& state) {
    testkit::TempFolder folder;
    engine::Log log;
    log.setEcho(false);
    const auto file = folder.path() / "datos.dat";
    // The file has to exist before the loop; without it, load would be timed on a missing file.
    ballgame::SavedStateFile::save(file, sample(), log);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ballgame::SavedStateFile::load(file, log));
    }
}
BENCHMARK(BM_SavedStateLoad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
