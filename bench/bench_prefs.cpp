/*
 * Times single integer writes and reads on an engine::Prefs store that already holds 300 keys, and
 * beside them a text file rewritten whole for each write. Each benchmark declares its Folder
 * first, so the store is destroyed before its folder is deleted. The loops cycle through the keys
 * made by keyName, so after the fill a write meets an existing key and the set keeps its size.
 */
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 300;

class Folder {
public:
    // The process id keeps two runs at the same time apart. Whatever an earlier process with the
    // same id left behind is removed, so a benchmark starts from an empty folder.
    explicit Folder(const std::string& name)
        : path_(fs::temp_directory_path() /
                ("partygame-bench-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() {
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, perhaps while the other object still uses
    // it.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string keyName(int i) {
    return "key" + std::to_string(i);
}

void fill(engine::Prefs& prefs) {
    for (int i = 0; i < kKeys; ++i) {
        prefs.setInt(keyName(i), i);
    }
}

void BM_PrefsSetInt(benchmark::State& state) {
    Folder folder("set");
    engine::Log log;
    engine::Prefs prefs(folder.path() / "prefs.db", log);
    fill(prefs);
    int i = 0;
    for (auto _ : state) {
        // The first 300 iterations write back the values fill stored; from then on the value
        // changes, as when i = 301 puts 301 in key1.
        prefs.setInt(keyName(i % kKeys), i);
        ++i;
    }
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
    Folder folder("get");
    engine::Log log;
    engine::Prefs prefs(folder.path() / "prefs.db", log);
    fill(prefs);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.getInt(keyName(i % kKeys)));
        ++i;
    }
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond);

// The plain alternative: the whole set as key=value lines, rewritten and replaced on every write.
bool rewrite(const fs::path& file, const std::map<std::string, int>& values) {
    const fs::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + "=" + std::to_string(value) + "\n";
    }
    // A short write counts as a failure, but the result is only kept here so that the descriptor
    // is closed on each path.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Syncing before the rename keeps the final name from pointing at contents that have not
    // reached the disk.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    // rename replaces the old file in one step, so a reader sees either the old set or the new
    // one. If an earlier step failed it is not reached, and the old file stays as it was.
    return written && synced && std::rename(temp.c_str(), file.c_str()) == 0;
}

void BM_RewriteFileSetInt(benchmark::State& state) {
    Folder folder("rewrite");
    const fs::path file = folder.path() / "prefs.txt";
    std::map<std::string, int> values;
    for (int i = 0; i < kKeys; ++i) {
        values[keyName(i)] = i;
    }
    int i = 0;
    for (auto _ : state) {
        values[keyName(i % kKeys)] = i;
        if (!rewrite(file, values)) {
            state.SkipWithError("cannot rewrite the file");
            break;
        }
        ++i;
    }
}
BENCHMARK(BM_RewriteFileSetInt)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
