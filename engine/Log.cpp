#include "engine/Log.hpp"

#include "engine/Limits.hpp"

#include <algorithm>
#include <iostream>

namespace engine {

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

std::string Log::oneLine(std::string_view text) {
    const std::size_t kept = limits::cutBytes(text, limits::kLogLineBytes);
    std::string line;
    line.reserve(kept + 32);
    for (char c : text.substr(0, kept)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
            continue;
        }
        // Outside text must not start a line of its own in the log.
        static constexpr char hex[] = "0123456789abcdef";
        line += byte == '\n'   ? std::string("\\n")
                : byte == '\r' ? std::string("\\r")
                               : std::string{'\\', 'x', hex[byte >> 4], hex[byte & 0xf]};
    }
    if (kept < text.size()) {
        line += " [" + std::to_string(text.size() - kept) + " more bytes cut]";
    }
    return line;
}

void Log::write(LogLevel level, std::string_view raw) {
    const std::string escaped = oneLine(raw);
    const std::string_view text = escaped;
    if (echo_) {
        std::cerr << levelName(level) << ": " << text << '\n';
    }
    if (file_.is_open()) {
        file_ << levelName(level) << ": " << text << '\n';
        file_.flush();
    }
    LogLine line{level, std::string(text)};
    if (listener_) {
        listener_(line);
    }
    if (capture_) {
        lines_.push_back(std::move(line));
    }
}

bool Log::openFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    file_.open(file, std::ios::app);
    if (!file_.is_open()) {
        warning("cannot open the log file " + file.string());
        return false;
    }
    return true;
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

std::size_t Log::count(std::string_view fragment) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
            return l.text.find(fragment) != std::string::npos;
        }));
}

} // namespace engine
