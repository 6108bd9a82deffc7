#include "engine/PrefsStore.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr int busyTimeoutMs = 1000;
// The write-ahead log is folded into the file every this many pages and cut back to this many
// bytes, so a nearly full disk is not filled by the log itself.
constexpr int walCheckpointPages = 32;
constexpr int walSizeLimitBytes = 256 * 1024;

constexpr const char* createSql = "CREATE TABLE IF NOT EXISTS prefs("
                                  "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value"
                                  ") WITHOUT ROWID";
constexpr const char* selectAllSql = "SELECT key, kind, value FROM prefs";
constexpr const char* upsertSql = "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                  "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                                  "value = excluded.value";
constexpr const char* eraseSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* eraseAllSql = "DELETE FROM prefs";

// SQLite keeps these beside the database; a fresh file must never meet an old one of them.
constexpr std::array<const char*, 3> companions{"-wal", "-shm", "-journal"};

bool isBadContent(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? sqlite3_errstr(rc) : text;
}

int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind NULL instead of an empty text. The caller's text outlives the
    // step, and bindings are cleared before it returns.
    const char* data = text.data() != nullptr ? text.data() : "";
    return sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Clears the statement however the call ends; a select left stepped would pin a read snapshot
// and keep checkpoints from finishing.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~ResetOnExit() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* stmt_;
};

std::int64_t unixTime() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool anyExists(const fs::path& base) {
    std::error_code ec;
    if (fs::exists(base, ec) || ec) {
        return true;
    }
    for (const char* suffix : companions) {
        if (fs::exists(fs::path(base.string() + suffix), ec) || ec) {
            return true;
        }
    }
    return false;
}

// Moves the file and its companions under one unused name, so the pair can still be opened
// together later.
bool setAside(const fs::path& file, fs::path& moved, std::string& why) {
    const std::string stem = file.string() + ".corrupt-" + std::to_string(unixTime());
    moved = stem;
    for (int n = 1; anyExists(moved); ++n) {
        if (n > 1000) {
            why = "no free name beside it";
            return false;
        }
        moved = stem + "." + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, moved, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    for (const char* suffix : companions) {
        const fs::path companion(file.string() + suffix);
        if (!fs::exists(companion, ec)) {
            continue;
        }
        fs::rename(companion, fs::path(moved.string() + suffix), ec);
        if (ec) {
            why = "cannot move " + companion.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// One-row pragmas; gives the first column of the first row.
int pragma(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return code;
}

PrefsValue rowValue(sqlite3_stmt* row) {
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_NULL) {
        // SQLite stores a NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_FLOAT) {
        const double value = sqlite3_column_double(row, 2);
        if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(value);
        }
    } else if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
        const auto* text = sqlite3_column_text(row, 2);
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 2));
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text), size)
                               : std::string();
    }
    return Unreadable{};
}

} // namespace

PrefsStore::PrefsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    if (file_.empty()) {
        // SQLite would make a private file in the temporary folder.
        log_.error("prefs: no data folder; preferences are kept in memory for this run");
        return;
    }
    std::error_code ec;
    if (file_.has_parent_path()) {
        // A failure here shows up, with a better reason, when the file is opened.
        fs::create_directories(file_.parent_path(), ec);
    }
    std::string why;
    Opened opened = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
    if (opened == Opened::BadContent) {
        close();
        fs::path moved;
        std::string moveWhy;
        if (setAside(file_, moved, moveWhy)) {
            log_.error("prefs: " + file_.string() + " is not a readable store (" + why +
                       "); kept as " + moved.string() + ", starting a fresh store");
            opened = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
        } else {
            why += "; it cannot be set aside: " + moveWhy;
            opened = Opened::Failed;
        }
    }
    if (opened == Opened::Ok) {
        mode_ = Mode::ReadWrite;
        return;
    }
    close();
    waitingForRoom_ = opened == Opened::Full;
    const std::string waitingLine = "prefs: " + file_.string() + " cannot be written now (" + why +
                                    "); progress is kept in memory and saved when there is room";
    // A store held by another running game is not read behind its back.
    if (opened != Opened::Busy && fs::is_regular_file(file_, ec)) {
        std::string readWhy;
        if (openReadOnly(readWhy) == Opened::Ok) {
            mode_ = Mode::ReadOnly;
            log_.warning(waitingForRoom_ ? waitingLine
                                         : "prefs: " + file_.string() + " can only be read (" +
                                               why + "); nothing will be saved in this run");
            return;
        }
        close();
    }
    if (waitingForRoom_) {
        log_.warning(waitingLine);
        return;
    }
    log_.error("prefs: cannot open " + file_.string() + " (" + why +
               "); preferences are kept in memory for this run");
}

bool PrefsStore::reopen() {
    if (!waitingForRoom_) {
        return false;
    }
    close();
    mode_ = Mode::Closed;
    std::string why;
    const Opened opened = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
    if (opened == Opened::Ok) {
        waitingForRoom_ = false;
        mode_ = Mode::ReadWrite;
        return true;
    }
    close();
    if (opened != Opened::Full) {
        waitingForRoom_ = false;
        log_.error("prefs: cannot open " + file_.string() + " (" + why +
                   "); preferences are kept in memory for this run");
    }
    return false;
}

PrefsStore::~PrefsStore() {
    close();
}

bool PrefsStore::isDiskFull(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

PrefsStore::Opened PrefsStore::open(int flags, std::string& why) {
    const int rc = sqlite3_open_v2(file_.string().c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(db_, rc);
        return isBadContent(rc)             ? Opened::BadContent
               : (rc & 0xff) == SQLITE_FULL ? Opened::Full
                                            : Opened::Failed;
    }
    // Until the file is known to be good, closing must not fold its journal into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, busyTimeoutMs);

    auto fail = [&](int code, bool schemaStep) {
        why = describe(db_, code);
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
            return Opened::Busy;
        }
        // Only a plain "full": other I/O errors at opening are no promise of room later.
        if ((code & 0xff) == SQLITE_FULL) {
            return Opened::Full;
        }
        const bool bad = isBadContent(code) || (schemaStep && (code & 0xff) == SQLITE_ERROR);
        return bad ? Opened::BadContent : Opened::Failed;
    };
    std::string answer;
    // One game owns its store: holding the lock spares every write its lock round trip, a second
    // instance cannot race this one, and a store in write-ahead mode needs no shared-memory file,
    // which a full disk could not give.
    if (int code = pragma(db_, "PRAGMA locking_mode = EXCLUSIVE", answer); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (int code = pragma(db_, "PRAGMA quick_check", answer); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (answer != "ok") {
        // The report comes in lines; the log wants one.
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        why = "quick_check: " + answer;
        return Opened::BadContent;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return Opened::ReadOnly;
    }
    // A store made just now holds nothing: it goes into write-ahead mode before its table is made,
    // and neither step waits for the disk, since a power cut then loses nothing there was (the
    // file reads as empty or is set aside and made again). A first start so waits only when the
    // log is first folded into the file, instead of ten times.
    std::string pages;
    const bool fresh = pragma(db_, "PRAGMA page_count", pages) == SQLITE_OK && pages == "0";
    if (int code = exec(fresh ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
        code != SQLITE_OK) {
        return fail(code, false);
    }
    if (fresh) {
        if (int code = pragma(db_, "PRAGMA journal_mode = WAL", answer); code != SQLITE_OK) {
            return fail(code, false);
        }
    }
    if (int code = exec(createSql); code != SQLITE_OK) {
        return fail(code, true);
    }
    if (fresh) {
        if (int code = exec("PRAGMA synchronous = NORMAL"); code != SQLITE_OK) {
            return fail(code, false);
        }
    }
    for (const auto& [sql, stmt] : {std::pair{upsertSql, &upsert_}, std::pair{eraseSql, &erase_}}) {
        const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (code != SQLITE_OK) {
            return fail(code, true);
        }
    }
    // Only now, so that a file that is not ours is set aside exactly as it was found.
    if (int code = pragma(db_, "PRAGMA journal_mode = WAL", answer); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (answer != "wal") {
        log_.warning("prefs: " + file_.string() + " stays in journal mode " + answer +
                     "; writes are slower");
    }
    sqlite3_wal_autocheckpoint(db_, walCheckpointPages);
    if (int code =
            exec(("PRAGMA journal_size_limit = " + std::to_string(walSizeLimitBytes)).c_str());
        code != SQLITE_OK) {
        return fail(code, false);
    }
    // Takes the lock now rather than at the first write, so a second instance knows at once.
    if (int code = exec("BEGIN IMMEDIATE"); code != SQLITE_OK) {
        return fail(code, false);
    }
    exec("COMMIT");
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened::Ok;
}

PrefsStore::Opened PrefsStore::openReadOnly(std::string& why) {
    // A store in a folder that cannot be written may still have a log beside it to read; failing
    // that, the file alone is read as it is.
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        close();
        const std::string uri = "file:" + file_.string() + query;
        int rc =
            sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::string answer;
        if (rc == SQLITE_OK) {
            rc = pragma(db_, "PRAGMA quick_check", answer);
        }
        if (rc == SQLITE_OK && answer == "ok") {
            return Opened::Ok;
        }
        why = rc == SQLITE_OK ? "quick_check: " + answer : describe(db_, rc);
    }
    return Opened::Failed;
}

void PrefsStore::close() {
    for (sqlite3_stmt** stmt : {&upsert_, &erase_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

int PrefsStore::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

bool PrefsStore::loadAll(const std::function<void(std::string, PrefsValue)>& use,
                         std::string& why) {
    if (mode_ == Mode::Closed) {
        return true;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, selectAllSql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* key = sqlite3_column_text(stmt, 0);
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
            use(key != nullptr ? std::string(reinterpret_cast<const char*>(key), size)
                               : std::string(),
                rowValue(stmt));
        }
    }
    if (rc != SQLITE_DONE) {
        why = describe(db_, rc);
        // An empty table that was never made reads as an empty store.
        const bool missingTable = stmt == nullptr && mode_ == Mode::ReadOnly;
        sqlite3_finalize(stmt);
        return missingTable;
    }
    sqlite3_finalize(stmt);
    return true;
}

int PrefsStore::write(const std::string& key, const std::optional<PrefsValue>& value) {
    sqlite3_stmt* stmt = value ? upsert_ : erase_;
    ResetOnExit reset(stmt);
    int rc = bindText(stmt, 1, key);
    if (rc == SQLITE_OK && value) {
        if (const int* i = std::get_if<int>(&*value)) {
            rc = sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
            rc = rc == SQLITE_OK ? sqlite3_bind_int(stmt, 3, *i) : rc;
        } else if (const float* f = std::get_if<float>(&*value)) {
            rc = sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
            rc = rc == SQLITE_OK ? sqlite3_bind_double(stmt, 3, static_cast<double>(*f)) : rc;
        } else if (const std::string* s = std::get_if<std::string>(&*value)) {
            rc = sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
            rc = rc == SQLITE_OK ? bindText(stmt, 3, *s) : rc;
        } else {
            // Unreadable rows were never changed by the game; they stay as they are.
            return SQLITE_OK;
        }
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrefsStore::apply(bool removeAll, const PrefsChanges& changes, std::string& why) {
    if (mode_ != Mode::ReadWrite) {
        why = mode_ == Mode::ReadOnly ? "the store can only be read" : "no store is open";
        return SQLITE_READONLY;
    }
    int rc = exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && removeAll) {
        rc = exec(eraseAllSql);
    }
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
        rc = write(it->first, it->second);
    }
    if (rc == SQLITE_OK) {
        rc = exec("COMMIT");
    }
    if (rc != SQLITE_OK) {
        why = describe(db_, rc);
        if (sqlite3_get_autocommit(db_) == 0) {
            exec("ROLLBACK");
        }
    }
    return rc;
}

void PrefsStore::checkpoint() {
    if (mode_ == Mode::ReadWrite) {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
}

} // namespace engine
