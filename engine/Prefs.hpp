#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class Log;

// The stored preferences: integer, float and string values by key, kept in SQLite. Every write is
// its own transaction and is on disk in a way that survives a killed process once it returns.
// A read of a key stored with another type gives the default.
class Prefs {
public:
    // Opens or creates the store. A file that is not a readable store is set aside (renamed) with
    // an error line, and a fresh store takes its place.
    Prefs(std::filesystem::path file, Log& log);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void removeAll();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Impl;
    std::filesystem::path file_;
    Log& log_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
