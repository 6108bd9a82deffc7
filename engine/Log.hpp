#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Info, warning and error lines to stderr and an optional file. Tests keep the lines, because many
// of them are fixed word for word.
class Log {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    void setEcho(bool echo) { echo_ = echo; }
    bool openFile(const std::filesystem::path& file);
    void setCapture(bool capture) { capture_ = capture; }

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clearCaptured() { lines_.clear(); }

    // Called for every line, for the driver's expectations.
    void setListener(std::function<void(const LogLine&)> listener) {
        listener_ = std::move(listener);
    }

    static std::string_view levelName(LogLevel level);
    // `text` as one line of the log: control characters escaped, cut at the line limit.
    static std::string oneLine(std::string_view text);

private:
    bool echo_ = true;
    bool capture_ = false;
    std::ofstream file_;
    std::vector<LogLine> lines_;
    std::function<void(const LogLine&)> listener_;
};

} // namespace engine
