/*
 * Stores the record as one line of text and reads it back. A write goes to a temporary file beside
 * the target and is then renamed over it, so a reader meets either the old record or the new one.
 * removeLeftovers recognises those temporary names by the same mark and process number that write
 * puts on them. Reading and parsing are separate steps: read returns raw text, which may be an
 * error word, and parse decides whether it is a number.
 */
#include "cardmatch/RecordFile.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <system_error>
#include <unistd.h>

namespace PairFlip {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";

bool isFolder(const std::string& dirPath) {
    std::error_code ec;
    // The error_code form makes a failed lookup count as no folder instead of throwing.
    return !dirPath.empty() && fs::is_directory(dirPath, ec);
}

std::string_view trimmed(std::string_view text) {
    // Dropping the carriage return lets a line that ended in CR LF still parse.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string RecordFile::write(const std::string& dirPath, std::string_view output,
                              std::string* error) {
    if (!isFolder(dirPath)) {
        return std::string(kPathEmpty);
    }
    const fs::path target = dirPath + std::string(kFileName);
    // One temporary name per process, so two games on the same folder do not share it.
    fs::path temporary = target;
    // Process 4321 writes Score.txt.tmp4321. Staying in the target's folder keeps both names on
    // one file system, which the rename needs.
    temporary += std::string(kTemporaryMark) + std::to_string(::getpid());
    auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return std::string(kFailed);
    };
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return fail("cannot create " + temporary.string() + ": " + std::strerror(errno));
        }
        out << output << '\n';
        // Closed before the check because buffered text may reach the disk only now; a full disk
        // must show up before the old file is replaced.
        out.close();
        if (!out) {
            return fail("cannot write " + temporary.string());
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        return fail("cannot replace " + target.string() + ": " + ec.message());
    }
    return std::string(kDone);
}

std::string RecordFile::read(const std::string& dirPath) {
    if (!isFolder(dirPath)) {
        return std::string(kPathEmpty);
    }
    std::ifstream in(dirPath + std::string(kFileName), std::ios::binary);
    std::string line(kMaxLineBytes, '\0');
    in.read(line.data(), static_cast<std::streamsize>(line.size()));
    // A file that could not be opened yields a count of 0, hence an empty string.
    line.resize(static_cast<std::size_t>(in.gcount()));
    return line.substr(0, line.find('\n'));
}

int RecordFile::removeLeftovers(const std::string& dirPath) {
    if (!isFolder(dirPath)) {
        return 0;
    }
    // Skips the leading slash of kFileName, since directory entries are compared by bare name.
    const std::string prefix = std::string(kFileName.substr(1)) + std::string(kTemporaryMark);
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dirPath, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        int pid = 0;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        const auto [end, parsed] =
            std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The whole rest of the name must be a number: Score.txt.tmp4321 qualifies,
        // Score.txt.tmpold is kept.
        const bool whole = parsed == std::errc() && end == digits.data() + digits.size();
        // A write of a running game is left alone: it renames its file in a moment.
        const bool running =
            whole && pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        std::error_code removeError;
        if (whole && !running && fs::remove(entry.path(), removeError)) {
            ++removed;
        }
    }
    return removed;
}

bool RecordFile::parse(std::string_view text, int& record) {
    const std::string_view digits = trimmed(text);
    // from_chars would accept a minus sign, so signs are refused here.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') {
        return false;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trailing characters and numbers too large for an int are both refused, and record keeps its
    // old value.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    record = value;
    return true;
}

} // namespace PairFlip
