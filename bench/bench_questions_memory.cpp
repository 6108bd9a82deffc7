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
// What the game reads of the question files: a file larger than the engine's limit for a text
// file is not read at all; of one read, a category uses at most QuestionText::kMaxRecords records.
struct QuestionBytes {
    std::size_t used = 0;
    std::size_t read = 0;
};

QuestionBytes scaledAssets(const fs::path& to, int times) {
    const fs::path from = engine::Resources::defaultRoot();
    fs::create_directories(to / "TXTs");
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != "TXTs") {
            fs::create_directory_symlink(fs::absolute(entry.path()), to / entry.path().filename());
        }
    }
    QuestionBytes bytes;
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
        std::size_t used = 0;
        int id = 0;
        for (int pass = 0; pass < std::max(times, 1); ++pass) {
            for (const std::string& record : records) {
                const std::string line = std::to_string(++id) + record + "\n";
                if (static_cast<std::size_t>(id) <= party::QuestionText::kMaxRecords) {
                    used += line.size();
                }
                out << line;
            }
        }
        out.close();
        if (const std::size_t size = fs::file_size(file); size <= engine::limits::kTextFileBytes) {
            bytes.used += used;
            bytes.read += size;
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
    const QuestionBytes baseBytes = scaledAssets(folder.path() / "base", 0);
    const QuestionBytes bytes = scaledAssets(folder.path() / "scaled", times);
    // The first scene of the process also allocates what libraries keep for the process.
    static const std::size_t warmUp = heldBy(folder.path() / "base");
    benchmark::DoNotOptimize(warmUp);
    std::size_t base = 0;
    std::size_t scaled = 0;
    for (auto _ : state) {
        base = heldBy(folder.path() / "base");
        scaled = heldBy(folder.path() / "scaled");
    }
    const double grown = static_cast<double>(scaled) - static_cast<double>(base);
    state.counters["question_bytes"] = static_cast<double>(bytes.used);
    state.counters["file_bytes_read"] = static_cast<double>(bytes.read);
    state.counters["heap_bytes_held"] = static_cast<double>(scaled);
    state.counters["heap_per_question_byte"] =
        grown / static_cast<double>(bytes.used - baseBytes.used);
    // Against the whole files read, records past the limit included.
    state.counters["heap_per_file_byte"] = grown / static_cast<double>(bytes.read - baseBytes.read);
}
BENCHMARK(BM_HeapPerQuestionByte)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
