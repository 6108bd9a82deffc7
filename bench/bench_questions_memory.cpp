// Heap held per byte of question text: the party scene built (and its first question panel
// opened) from question files holding 1, 10 and 100 times the shipped questions, against the
// same scene with one question per category; and the remote configuration's client holding
// question lists fetched and activated in an earlier run. glibc's mallinfo2 gives the bytes in
// use.
#include "bench/PartyRun.hpp"
#include "engine/Limits.hpp"
#include "engine/Resources.hpp"
#include "party/QuestionText.hpp"
#include "platform/HttpRemoteConfigClient.hpp"
#include "platform/RemoteConfigCache.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <thread>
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

// The client of a run that fetched the shipped question lists and activated them in an earlier
// run, as its cache keeps them (the fetched document and the active one), once it has read
// its cache back: the heap it holds per byte of question text.
void BM_HeapPerRemoteQuestionByte(benchmark::State& state) {
    testkit::TempFolder folder;
    platform::FetchedDocument document;
    std::size_t textBytes = 0;
    for (const auto& entry : fs::directory_iterator(engine::Resources::defaultRoot() / "TXTs")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        textBytes += text.str().size();
        document.values.emplace(entry.path().stem().string(), engine::SharedText(text.str()));
    }
    const platform::RemoteConfigCache cache(folder.path());
    if (!cache.saveFetched(document).empty() || !cache.saveActive(document).empty()) {
        state.SkipWithError("cannot write the cache");
        return;
    }
    engine::Log log;
    log.setEcho(false);
    const std::string someKey = document.values.begin()->first;
    document = {};
    std::size_t held = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = inUse();
        {
            platform::HttpRemoteConfigClient client(platform::Settings{}, folder.path(), log, true);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (client.getText(someKey).empty() && std::chrono::steady_clock::now() < until) {
                client.poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            malloc_trim(0);
            held = inUse() - before;
        }
    }
    state.counters["question_bytes"] = static_cast<double>(textBytes);
    state.counters["heap_bytes_held"] = static_cast<double>(held);
    state.counters["heap_per_question_byte"] =
        static_cast<double>(held) / static_cast<double>(textBytes);
}
BENCHMARK(BM_HeapPerRemoteQuestionByte)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
