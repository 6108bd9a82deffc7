#include "engine/Prefs.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class Kind : int { Int = 0, Float = 1, String = 2 };

// Bad content is set aside; anything else (locks, permissions, a full disk) leaves the file as it
// is, because the data in it may be fine.
enum class Opened { Ok, BadContent, Failed };

constexpr int busyTimeoutMs = 1000;

constexpr const char* createSql = "CREATE TABLE IF NOT EXISTS prefs("
                                  "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value"
                                  ") WITHOUT ROWID";
constexpr const char* selectSql = "SELECT kind, value FROM prefs WHERE key = ?1";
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

int bindUpsert(sqlite3_stmt* stmt, std::string_view key, Kind kind) {
    const int rc = bindText(stmt, 1, key);
    return rc == SQLITE_OK ? sqlite3_bind_int(stmt, 2, static_cast<int>(kind)) : rc;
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

} // namespace

struct Prefs::Impl {
    Impl(const fs::path& storeFile, Log& storeLog) : file(storeFile), log(storeLog) {}
    ~Impl() { close(); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Opened open(const std::string& name, bool inMemory, std::string& why);
    void close();

    // Runs the lookup for key and gives the row to use when there is one.
    template <typename Use>
    void lookup(std::string_view key, Use&& use);
    // One change, in its own transaction; bind fills the parameters. Failures are logged, never
    // thrown: the game goes on with the value it has.
    template <typename Bind>
    void change(sqlite3_stmt* stmt, std::string_view verb, std::optional<std::string_view> key,
                Bind&& bind);

    const fs::path& file;
    Log& log;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    // A store that fails every read would otherwise log every frame.
    bool readsFailing = false;
};

Opened Prefs::Impl::open(const std::string& name, bool inMemory, std::string& why) {
    const int rc =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(db, rc);
        return isBadContent(rc) ? Opened::BadContent : Opened::Failed;
    }
    // Until the file is known to be good, closing must not fold its journal into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, busyTimeoutMs);

    auto fail = [&](int code, bool schemaStep) {
        why = describe(db, code);
        const bool bad = isBadContent(code) || (schemaStep && (code & 0xff) == SQLITE_ERROR);
        return bad ? Opened::BadContent : Opened::Failed;
    };
    // One-row pragmas; gives the first column of the first row.
    auto pragma = [&](const char* sql, std::string& answer) {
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
    };

    std::string answer;
    if (int code = pragma("PRAGMA quick_check", answer); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (answer != "ok") {
        // The report comes in lines; the log wants one.
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        why = "quick_check: " + answer;
        return Opened::BadContent;
    }
    if (int code = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        code != SQLITE_OK) {
        return fail(code, false);
    }
    if (int code = sqlite3_exec(db, createSql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return fail(code, true);
    }
    const std::array<std::pair<const char*, sqlite3_stmt**>, 4> statements{{
        {selectSql, &select},
        {upsertSql, &upsert},
        {eraseSql, &erase},
        {eraseAllSql, &eraseAll},
    }};
    for (const auto& [sql, stmt] : statements) {
        const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (code != SQLITE_OK) {
            return fail(code, true);
        }
    }
    // One game owns its store: holding the lock spares every read its lock round trip, and a
    // second instance of the game gets a store of its own in memory instead of racing this one.
    if (int code = pragma("PRAGMA locking_mode = EXCLUSIVE", answer); code != SQLITE_OK) {
        return fail(code, false);
    }
    // Only now, so that a file that is not ours is set aside exactly as it was found.
    if (int code = pragma("PRAGMA journal_mode = WAL", answer); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (!inMemory && answer != "wal") {
        log.warning("prefs: " + file.string() + " stays in journal mode " + answer +
                    "; writes are slower");
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened::Ok;
}

void Prefs::Impl::close() {
    for (sqlite3_stmt** stmt : {&select, &upsert, &erase, &eraseAll}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

template <typename Use>
void Prefs::Impl::lookup(std::string_view key, Use&& use) {
    if (select == nullptr) {
        return;
    }
    ResetOnExit reset(select);
    int rc = bindText(select, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            use(select);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) {
        if (!readsFailing) {
            log.error("prefs: cannot read \"" + std::string(key) + "\" from " + file.string() +
                      ": " + describe(db, rc));
        }
        readsFailing = true;
        return;
    }
    readsFailing = false;
}

template <typename Bind>
void Prefs::Impl::change(sqlite3_stmt* stmt, std::string_view verb,
                         std::optional<std::string_view> key, Bind&& bind) {
    std::string reason = "no store is open";
    if (stmt != nullptr) {
        ResetOnExit reset(stmt);
        int rc = bind(stmt);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) {
                return;
            }
        }
        reason = describe(db, rc);
    }
    std::string what(verb);
    if (key) {
        what += " \"" + std::string(*key) + "\"";
    }
    log.error("prefs: cannot " + what + " in " + file.string() + ": " + reason);
}

Prefs::Prefs(fs::path file, Log& log)
    : file_(std::move(file)), log_(log), impl_(std::make_unique<Impl>(file_, log_)) {
    std::error_code ec;
    if (file_.has_parent_path()) {
        // A failure here shows up, with a better reason, when the file is opened.
        fs::create_directories(file_.parent_path(), ec);
    }
    std::string why;
    Opened opened = impl_->open(file_.string(), false, why);
    if (opened == Opened::BadContent) {
        impl_->close();
        fs::path moved;
        std::string moveWhy;
        if (setAside(file_, moved, moveWhy)) {
            log_.error("prefs: " + file_.string() + " is not a readable store (" + why +
                       "); kept as " + moved.string() + ", starting a fresh store");
            opened = impl_->open(file_.string(), false, why);
        } else {
            why += "; it cannot be set aside: " + moveWhy;
            opened = Opened::Failed;
        }
    }
    if (opened != Opened::Ok) {
        impl_->close();
        log_.error("prefs: cannot open " + file_.string() + " (" + why +
                   "); preferences are kept in memory for this run");
        if (impl_->open(":memory:", true, why) != Opened::Ok) {
            impl_->close();
            log_.error("prefs: cannot keep preferences even in memory (" + why + ")");
        }
    }
}

Prefs::~Prefs() = default;

int Prefs::getInt(std::string_view key, int fallback) const {
    int result = fallback;
    impl_->lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_int(row, 0) != static_cast<int>(Kind::Int) ||
            sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
            return;
        }
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(value);
        }
    });
    return result;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    float result = fallback;
    impl_->lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_int(row, 0) != static_cast<int>(Kind::Float)) {
            return;
        }
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_NULL:
            // SQLite stores a NaN as NULL.
            result = std::numeric_limits<float>::quiet_NaN();
            break;
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, 1);
            if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
                result = static_cast<float>(value);
            }
            break;
        }
        default:
            break;
        }
    });
    return result;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    std::string result(fallback);
    impl_->lookup(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_int(row, 0) != static_cast<int>(Kind::String) ||
            sqlite3_column_type(row, 1) != SQLITE_TEXT) {
            return;
        }
        const auto* text = sqlite3_column_text(row, 1);
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 1));
        result = text != nullptr ? std::string(reinterpret_cast<const char*>(text), size) : "";
    });
    return result;
}

void Prefs::setInt(std::string_view key, int value) {
    impl_->change(impl_->upsert, "store", key, [&](sqlite3_stmt* stmt) {
        const int rc = bindUpsert(stmt, key, Kind::Int);
        return rc == SQLITE_OK ? sqlite3_bind_int(stmt, 3, value) : rc;
    });
}

void Prefs::setFloat(std::string_view key, float value) {
    impl_->change(impl_->upsert, "store", key, [&](sqlite3_stmt* stmt) {
        const int rc = bindUpsert(stmt, key, Kind::Float);
        return rc == SQLITE_OK ? sqlite3_bind_double(stmt, 3, static_cast<double>(value)) : rc;
    });
}

void Prefs::setString(std::string_view key, std::string_view value) {
    impl_->change(impl_->upsert, "store", key, [&](sqlite3_stmt* stmt) {
        const int rc = bindUpsert(stmt, key, Kind::String);
        return rc == SQLITE_OK ? bindText(stmt, 3, value) : rc;
    });
}

bool Prefs::has(std::string_view key) const {
    bool found = false;
    impl_->lookup(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void Prefs::remove(std::string_view key) {
    impl_->change(impl_->erase, "remove", key,
                  [&](sqlite3_stmt* stmt) { return bindText(stmt, 1, key); });
}

void Prefs::removeAll() {
    impl_->change(impl_->eraseAll, "remove every preference", std::nullopt,
                  [](sqlite3_stmt*) { return SQLITE_OK; });
}

} // namespace engine
