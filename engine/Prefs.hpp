#pragma once

#include "engine/PrefsValue.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Log;
class PrefsStore;

// The stored preferences: integer, float and string values by key. Reads are served from memory;
// every write goes to SQLite at once, in its own transaction (or one per batch), and survives a
// killed process once it returns. A read of a key stored with another type gives the default.
// When a write cannot be saved (a full disk) the value is kept in memory and saved by a later
// write or retry; what was stored before is never lost.
class Prefs {
public:
    enum class Saving {
        Saved,      // everything written is in the file
        Retrying,   // some writes wait in memory until the file takes them again
        ReadOnly,   // the file is read but nothing will be saved
        MemoryOnly, // no file at all
    };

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
    // Changes with every write and removal, so that a reader can keep what it read until then.
    std::uint64_t revision() const { return revision_; }
    // Every stored key with its value, as reads see them now.
    std::map<std::string, PrefsValue, std::less<>> snapshot() const;
    void remove(std::string_view key);
    void removeAll();

    // While one lives, writes are held and go to the file in one transaction when the outermost
    // one ends: all of them or, after a kill, none.
    class Batch {
    public:
        explicit Batch(Prefs& prefs);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& prefs_;
    };

    // Tries again the writes that the file refused, at most once per retry interval.
    void retryPending();
    void setRetryInterval(std::chrono::milliseconds interval) { retryInterval_ = interval; }
    bool hasPending() const;
    Saving saving() const;

    const std::filesystem::path& file() const { return file_; }

private:
    void change(std::string_view key, std::optional<PrefsValue> value);
    void flush();
    template <class T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    Log& log_;
    std::unique_ptr<PrefsStore> store_;
    // Hashed: some texts read their key every frame, and a store holds thousands of keys. Keys
    // are short, so FNV-1a beats the library's hash; not noexcept, so that the table keeps each
    // key's hash instead of hashing the keys of a bucket again on every lookup.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            std::uint64_t hash = 14695981039346656037ull;
            for (const char c : key) {
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
            return static_cast<std::size_t>(hash);
        }
    };
    std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>> values_;
    PrefsChanges pending_;
    std::uint64_t revision_ = 0;
    bool pendingRemoveAll_ = false;
    int batchDepth_ = 0;
    bool failing_ = false;
    std::chrono::steady_clock::time_point lastAttempt_{};
    std::chrono::milliseconds retryInterval_{1000};
};

} // namespace engine
