/*
 * Turns each message into one escaped line, prints it under the mutex if its level is high enough,
 * then queues it (other threads) or hands it to the listener and the kept lines (owner thread).
 * The owner drains the queue before it delivers a line of its own and before it reads the kept
 * lines, so worker lines queued earlier come first. The listener and the kept lines are used
 * without the mutex, which is why delivery must stay on the owner thread.
 */
#include "engine/Log.hpp"

#include "engine/Limits.hpp"

#include <algorithm>
#include <iostream>

namespace engine {

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "info";
}

std::optional<LogLevel> Log::levelNamed(std::string_view name) {
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (levelName(level) == name) {
            return level;
        }
    }
    return std::nullopt;
}

std::string Log::oneLine(std::string_view text) {
    const std::size_t kept = limits::cutBytes(text, limits::kLogLineBytes);
    std::string line;
    line.reserve(kept + 32);
    for (char c : text.substr(0, kept)) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable. A tab (0x09) is escaped
        // to the four characters \x09.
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
        // Counts bytes of the original text, not of the longer escaped form.
        line += " [" + std::to_string(text.size() - kept) + " more bytes cut]";
    }
    return line;
}

void Log::write(LogLevel level, std::string_view raw) {
    const std::string escaped = oneLine(raw);
    const std::string_view text = escaped;
    const bool owner = onOwnerThread();
    {
        std::lock_guard lock(mutex_);
        if (level >= minimum_) {
            std::string line;
            // The 10 is the longest prefix and the line end: "warning" (7), ": " (2) and the
            // newline (1).
            line.reserve(text.size() + 10);
            line.append(levelName(level)).append(": ").append(text).push_back('\n');
            if (echo_) {
                std::cerr << line << std::flush;
            }
            if (file_.is_open()) {
                file_ << line << std::flush;
            }
        }
        if (!owner) {
            pending_.push_back(LogLine{level, std::string(text)});
            return;
        }
    }
    // The lock is released by now: a listener that logs would otherwise lock the same mutex again
    // and hang.
    deliverPending();
    deliver(LogLine{level, std::string(text)});
}

void Log::deliverPending() const {
    if (!onOwnerThread()) {
        return;
    }
    std::vector<LogLine> pending;
    {
        std::lock_guard lock(mutex_);
        // The swap empties the queue under the lock and lets the listener run outside it; a
        // worker's line that arrives meanwhile waits for the next delivery.
        pending.swap(pending_);
    }
    for (LogLine& line : pending) {
        deliver(std::move(line));
    }
}

void Log::deliver(LogLine line) const {
    if (listener_) {
        // The listener comes first because the line is moved away below.
        listener_(line);
    }
    if (capture_) {
        lines_.push_back(std::move(line));
    }
}

bool Log::openFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        // The error is not looked at: if the folder is missing, the open below fails and is
        // reported.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    bool opened = false;
    {
        std::lock_guard lock(mutex_);
        file_.open(file, std::ios::app);
        opened = file_.is_open();
    }
    if (!opened) {
        // Must stay outside the locked block, since writing the warning takes the same mutex.
        warning("cannot open the log file " + file.string());
    }
    return opened;
}

const std::vector<LogLine>& Log::lines() const {
    deliverPending();
    return lines_;
}

bool Log::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

// Counts lines, not occurrences: a line that holds the fragment twice counts once, and an empty
// fragment matches every line.
std::size_t Log::count(std::string_view fragment) const {
    const std::vector<LogLine>& kept = lines();
    return static_cast<std::size_t>(std::count_if(kept.begin(), kept.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

void Log::clearCaptured() {
    // Delivered first, so that the listener still gets the waiting lines and they do not turn up
    // among the kept ones after the clear.
    deliverPending();
    lines_.clear();
}

} // namespace engine
