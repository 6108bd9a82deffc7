#pragma once

#include <string>
#include <string_view>

namespace PairFlip {

// The best score's file, "Score.txt" in a folder: one line, the record as a decimal integer.
class RecordFile {
public:
    static constexpr std::string_view kFileName = "/Score.txt";
    static constexpr std::string_view kPathEmpty = "path empty";
    static constexpr std::string_view kDone = "done";
    static constexpr std::string_view kFailed = "failed";
    // A record never needs more: longer first lines are read only this far.
    static constexpr std::size_t kMaxLineBytes = 64;

    // kPathEmpty when `dirPath` is empty or names no folder. Otherwise replaces the file by one
    // holding `output` and a line break and answers kDone; the new file takes the old one's place
    // in one step, so a crash mid-write leaves the old record readable. kFailed, with the reason
    // in `error`, when it could not be written (the old file stays).
    static std::string write(const std::string& dirPath, std::string_view output,
                             std::string* error = nullptr);
    // kPathEmpty when `dirPath` is empty or names no folder; otherwise the file's first line, cut
    // at kMaxLineBytes, "" when the file is missing or empty.
    static std::string read(const std::string& dirPath);
    // Removes the temporary files that writes of a process no longer running left behind in
    // `dirPath`; gives how many.
    static int removeLeftovers(const std::string& dirPath);
    // The record a first line stands for: a non-negative decimal integer, else nothing.
    static bool parse(std::string_view text, int& record);
};

} // namespace PairFlip
