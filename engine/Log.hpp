#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Debug, info, warning and error lines to stderr and an optional file. Tests keep the lines,
// because many of them are fixed word for word.
//
// Any thread may write. A line goes to stderr and the file at once (whole, never interleaved
// with another); the kept lines and the listener belong to the thread that made the log (the
// main thread), which receives a worker's lines, in order, at its next call of the log or at
// `deliverPending()`, which the engine calls once per frame.
//
// A log owned by a shared_ptr (the engine's) can be kept alive by a worker that outlives its
// owner (weak_from_this).
class Log : public std::enable_shared_from_this<Log> {
public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void debug(std::string_view text) { write(LogLevel::Debug, text); }
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    void setEcho(bool echo) { echo_ = echo; }
    // Lines below `level` are neither echoed nor written to the file (kept lines keep them all).
    void setMinimumLevel(LogLevel level) { minimum_ = level; }
    LogLevel minimumLevel() const { return minimum_; }
    bool openFile(const std::filesystem::path& file);
    void setCapture(bool capture) { capture_ = capture; }

    // Main thread only, like everything below.
    const std::vector<LogLine>& lines() const;
    bool contains(std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clearCaptured();

    // Called for every line, for the driver's expectations.
    void setListener(std::function<void(const LogLine&)> listener) {
        listener_ = std::move(listener);
    }

    // Hands the lines written by other threads since the last call to the kept lines and the
    // listener. Does nothing on another thread.
    void deliverPending() const;

    static std::string_view levelName(LogLevel level);
    // "debug", "info", "warning", "error"; nothing for any other text.
    static std::optional<LogLevel> levelNamed(std::string_view name);
    // `text` as one line of the log: control characters escaped, cut at the line limit.
    static std::string oneLine(std::string_view text);

private:
    bool onOwnerThread() const { return std::this_thread::get_id() == owner_; }
    void deliver(LogLine line) const;

    const std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<bool> echo_ = true;
    std::atomic<bool> capture_ = false;
    std::atomic<LogLevel> minimum_ = LogLevel::Info;
    // Guards the file, stderr and the pending lines.
    mutable std::mutex mutex_;
    std::ofstream file_;
    mutable std::vector<LogLine> pending_;
    mutable std::vector<LogLine> lines_;
    std::function<void(const LogLine&)> listener_;
};

} // namespace engine
