#pragma once

#include "engine/PrefsValue.hpp"

#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// The SQLite file behind the stored preferences. Opens what it can: the file for reading and
// writing; a file it may only read; or nothing, when even that fails.
class PrefsStore {
public:
    enum class Mode { Closed, ReadWrite, ReadOnly };

    PrefsStore(std::filesystem::path file, Log& log);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    Mode mode() const { return mode_; }
    // The disk was too full to open the file for writing (a first start on a full disk): what
    // could be read was read, and reopen() tries again.
    bool waitingForRoom() const { return waitingForRoom_; }
    // Opens the file for writing after a full disk refused it; true once it is open.
    bool reopen();

    // Every stored row; false when the file cannot be read.
    bool loadAll(const std::function<void(std::string key, PrefsValue value)>& use,
                 std::string& why);

    // All of it in one transaction, or none of it. Gives the SQLite result code.
    int apply(bool removeAll, const PrefsChanges& changes, std::string& why);

    // Folds the write-ahead log into the file and cuts it back to nothing.
    void checkpoint();

    static bool isDiskFull(int rc);

private:
    enum class Opened { Ok, BadContent, ReadOnly, Busy, Full, Failed };

    Opened open(int flags, std::string& why);
    Opened openReadOnly(std::string& why);
    void close();
    int exec(const char* sql);
    int write(const std::string& key, const std::optional<PrefsValue>& value);

    std::filesystem::path file_;
    Log& log_;
    Mode mode_ = Mode::Closed;
    bool waitingForRoom_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

} // namespace engine
