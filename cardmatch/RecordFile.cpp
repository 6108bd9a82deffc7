#include "cardmatch/RecordFile.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace PairFlip {

namespace {

namespace fs = std::filesystem;

bool isFolder(const std::string& dirPath) {
    std::error_code ec;
    return !dirPath.empty() && fs::is_directory(dirPath, ec);
}

std::string_view trimmed(std::string_view text) {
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
    temporary += ".tmp" + std::to_string(::getpid());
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
    std::string line;
    if (!in || !std::getline(in, line)) {
        return {};
    }
    return line;
}

bool RecordFile::parse(std::string_view text, int& record) {
    const std::string_view digits = trimmed(text);
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') {
        return false;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    record = value;
    return true;
}

} // namespace PairFlip
