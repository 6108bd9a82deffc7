// The card game's record file, "Score.txt".
#include "cardmatch/RecordFile.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, on the first input; the process id in the name keeps fuzzers running side by
    // side from writing over each other's file.
    static const std::string folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("partygame-fuzz-record-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the read below.
    std::ofstream(folder + std::string(PairFlip::RecordFile::kFileName),
                  std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string line = PairFlip::RecordFile::read(folder);
    if (line.size() > PairFlip::RecordFile::kMaxLineBytes) {
        std::abort();
    }
    int record = 0;
    // A refused line is fine, but an accepted one must not give a negative record.
    if (PairFlip::RecordFile::parse(line, record) && record < 0) {
        std::abort();
    }
    return 0;
}
