// Heap held per byte of question text: the party scene built (and its first question panel
// opened) from question files holding 1, 10 and 100 times the shipped questions, against the
// same scene with one question per category. glibc's mallinfo2 gives the bytes in use.
#include "bench/PartyRun.hpp"
#include "engine/Limits.hpp"
#include "engine/Resources.hpp"
#include "party/QuestionText.hpp"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped assets with every question file holding its questions `times` over (renumbered),
// or only its first question when `times` is 0. Returns the bytes of question text the game
// reads: a category holds at most QuestionText::kMaxRecords records, the rest is left unread, and
// a file larger than the engine's limit for a text file is not read at all.
std::size_t scaledAssets(const fs::path& to, int times) {
    const fs::path from = engine::Resources::defaultRoot();
    fs::create_directories(to / "TXTs");
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != "TXTs") {
            fs::create_directory_symlink(fs::absolute(entry.path()), to / entry.path().filename());
        }
    }
    std::size_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(from / "TXTs")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::string> records;
        for (std::string line; std::getline(in, line);) {
            if (const auto bar = line.find('|'); bar != std::string::npos) {
                records.push_back(line.substr(bar));
            }
        }
        if (times == 0) {
            records.resize(std::min<std::size_t>(records.size(), 1));
        }
        const fs::path file = to / "TXTs" / entry.path().filename();
        std::ofstream out(file, std::ios::binary);
        std::size_t read = 0;
        int id = 0;
        for (int pass = 0; pass < std::max(times, 1); ++pass) {
            for (const std::string& record : records) {
                const std::string line = std::to_string(++id) + record + "\n";
                if (static_cast<std::size_t>(id) <= party::QuestionText::kMaxRecords) {
                    read += line.size();
                }
                out << line;
            }
        }
        out.close();
        if (fs::file_size(file) <= engine::limits::kTextFileBytes) {
            bytes += read;
        }
    }
    return bytes;
}

// Bytes allocated and not freed: glibc serves large blocks by mmap (hblkhd) and the rest from
// the arenas (uordblks). Both count: which one a block comes from depends on the blocks freed
// before it, so earlier runs in the process would otherwise change a run's figure.
std::size_t inUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap in use once the scene stands with the first question panel open.
std::size_t heldBy(const fs::path& assets) {
    malloc_trim(0);
    const std::size_t before = inUse();
    std::size_t held = 0;
    {
        benchkit::PartyRun run(540, 960, assets);
        run.drive(benchkit::kToQuestionPanel);
        malloc_trim(0);
        held = inUse() - before;
    }
    return held;
}

void BM_HeapPerQuestionByte(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    testkit::TempFolder folder;
    const std::size_t baseBytes = scaledAssets(folder.path() / "base", 0);
    const std::size_t bytes = scaledAssets(folder.path() / "scaled", times);
    // The first scene of the process also allocates what libraries keep for the process.
    static const std::size_t warmUp = heldBy(folder.path() / "base");
    benchmark::DoNotOptimize(warmUp);
    std::size_t base = 0;
    std::size_t scaled = 0;
    for (auto _ : state) {
        base = heldBy(folder.path() / "base");
        scaled = heldBy(folder.path() / "scaled");
    }
    state.counters["question_bytes"] = static_cast<double>(bytes);
    state.counters["heap_bytes_held"] = static_cast<double>(scaled);
    state.counters["heap_bytes_base"] = static_cast<double>(base);
    state.counters["heap_per_question_byte"] =
        (static_cast<double>(scaled) - static_cast<double>(base)) /
        static_cast<double>(bytes - baseBytes);
}
BENCHMARK(BM_HeapPerQuestionByte)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
