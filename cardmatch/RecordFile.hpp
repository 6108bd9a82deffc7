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

    // kPathEmpty when `dirPath` is empty or names no folder. Otherwise replaces the file by one
    // holding `output` and a line break and answers kDone; the new file takes the old one's place
    // in one step, so a crash mid-write leaves the old record readable. kFailed, with the reason
    // in `error`, when it could not be written (the old file stays).
    static std::string write(const std::string& dirPath, std::string_view output,
                             std::string* error = nullptr);
    // kPathEmpty when `dirPath` is empty or names no folder; otherwise the file's first line,
    // "" when the file is missing or empty.
    static std::string read(const std::string& dirPath);
    // The record a first line stands for: a non-negative decimal integer, else nothing.
    static bool parse(std::string_view text, int& record);
};

} // namespace PairFlip
