/*
 * Exercises engine::Prefs as a typed key-value store: values and keys come back exactly, kinds are
 * not converted, changes survive reopening, and a file that cannot be used is set aside or
 * replaced by memory. PrefsTest gives a test its own folder and a captured log, and its helpers
 * read both to tell what the store reported and which files it kept. The damage cases run one
 * shared test body over several ways to spoil the file. Tests that reopen a store close the first
 * Prefs before, because an open one keeps the file locked.
 */
#include "engine/Prefs.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Prefs;

namespace {

// Reads in binary, so the bytes are compared unchanged. A file that cannot be opened gives an
// empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The same size and seed give the same bytes on each run, since the standard fixes the output of
// mt19937.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng() & 0xff);
    }
    return bytes;
}

// The ASSERT leaves just this helper when it fails, not the test that called it. The connection is
// closed at the end, so Prefs finds no other user of the file.
void execSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    // The message stays null when the statement succeeds, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

class PrefsTest : public ::testing::Test {
public:
    PrefsTest() {
        // The pid separates test programs running at once and the counter separates fixtures
        // within one, so no two of them share a folder.
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("partygame-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.setEcho(false);
        log_.setCapture(true);
    }
    ~PrefsTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

protected:
    fs::path store() const { return dir_ / "prefs.db"; }

    // Texts of the lines above Info in weight, in the order they were logged; an empty result
    // means the store had nothing to complain about.
    std::vector<std::string> problems() const {
        std::vector<std::string> found;
        for (const auto& line : log_.lines()) {
            if (line.level != LogLevel::Info) {
                found.push_back(line.text);
            }
        }
        return found;
    }

    // Files set aside beside the store, without their -wal/-shm companions.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        const std::string prefix = store().filename().string() + ".corrupt-";
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // A companion carries its ending after the whole name: of "prefs.db.corrupt-1" and
            // "prefs.db.corrupt-1-wal" the first alone is returned.
            const bool companion =
                name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with(prefix) && !companion) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
    engine::Log log_;
};

// Compares floats by their bits, because == takes -0.0f and 0.0f for equal and would hide a lost
// sign.
std::uint32_t bitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST_F(PrefsTest, ValuesRoundTripBitExactAndSurviveReopening) {
    // The ends of the range are here to catch a value narrowed or widened on its way through the
    // file.
    const std::vector<int> ints{0, 1, -1, 42, INT_MIN, INT_MAX};
    const std::vector<float> floats{0.0f,
                                    -0.0f,
                                    0.1f,
                                    1.0f / 3.0f,
                                    16777215.0f,
                                    123456.789f,
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
    // The string with a nul is built with its length of 10; from the bare literal it would end
    // after "nul". The long one is far bigger than a database page.
    const std::vector<std::string> strings{
        "",
        "plain",
        "Grüße, ünïcödé — 日本語 🎉",
        std::string("nul\0inside", 10),
        "\xff\xfe not utf-8",
        "'; DROP TABLE prefs; --",
        std::string(200'000, 'x'),
    };
    // The fallbacks 7 and "fallback" are in none of the lists, so a key that was lost cannot pass.
    // It runs on the writing store and again after reopening, which tells a fault in memory from
    // one in the file.
    auto check = [&](const Prefs& prefs) {
        for (std::size_t i = 0; i < ints.size(); ++i) {
            EXPECT_EQ(prefs.getInt("int" + std::to_string(i), 7), ints[i]) << i;
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            EXPECT_EQ(bitsOf(prefs.getFloat("float" + std::to_string(i), 7)), bitsOf(floats[i]))
                << floats[i];
        }
        for (std::size_t i = 0; i < strings.size(); ++i) {
            EXPECT_EQ(prefs.getString("string" + std::to_string(i), "fallback"), strings[i]) << i;
        }
        // NaN differs from itself, so isnan is used, and its exact bits are left open.
        EXPECT_TRUE(std::isnan(prefs.getFloat("nan", 7)));
    };
    {
        Prefs prefs(store(), log_);
        for (std::size_t i = 0; i < ints.size(); ++i) {
            prefs.setInt("int" + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            prefs.setFloat("float" + std::to_string(i), floats[i]);
        }
        for (std::size_t i = 0; i < strings.size(); ++i) {
            prefs.setString("string" + std::to_string(i), strings[i]);
        }
        prefs.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        check(prefs);
    }
    Prefs reopened(store(), log_);
    check(reopened);
    EXPECT_TRUE(problems().empty());
}

TEST_F(PrefsTest, KeysAreExactBytes) {
    // Keys that a careless comparison would merge: other case, a space before or after, a nul
    // inside. Were keys cut at the nul, "a\0b" would overwrite "a", and the value expected there,
    // 101, would come back as 107.
    const std::vector<std::string> keys{"",   "a",     "A",        "a ",
                                        " a", "ключ",  "🎮",        std::string("a\0b", 3),
                                        "a%", "'; --", "a.b/c\\d", std::string(10'000, 'k')};
    {
        Prefs prefs(store(), log_);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            prefs.setInt(keys[i], static_cast<int>(i) + 100);
        }
    }
    Prefs prefs(store(), log_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(prefs.has(keys[i])) << i;
        EXPECT_EQ(prefs.getInt(keys[i]), static_cast<int>(i) + 100) << i;
    }
    // "b" was not stored, and "a\0" is merely the beginning of a stored key, which must not count
    // as a match.
    EXPECT_FALSE(prefs.has("b"));
    EXPECT_FALSE(prefs.has(std::string("a\0", 2)));
}

TEST_F(PrefsTest, MissingKeyGivesTheFallback) {
    Prefs prefs(store(), log_);
    EXPECT_FALSE(prefs.has("missing"));
    EXPECT_EQ(prefs.getInt("missing", -5), -5);
    EXPECT_EQ(prefs.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getString("missing", "none"), "none");
    // Without a fallback argument a missing key reads as 0 or as an empty string.
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getString("missing"), "");
}

TEST_F(PrefsTest, ReadingAnotherKindGivesTheFallback) {
    Prefs prefs(store(), log_);
    // Values that would convert cleanly, so a reader that coerces types is caught.
    prefs.setInt("int", 5);
    prefs.setFloat("float", 5.0f);
    prefs.setString("string", "5");
    prefs.setString("empty", "");

    // The fallback -1 cannot come from converting what is stored: 5.0f and "5" would give 5, and
    // an empty string most likely 0.
    for (const char* key : {"float", "string", "empty"}) {
        EXPECT_EQ(prefs.getInt(key, -1), -1) << key;
    }
    for (const char* key : {"int", "string", "empty"}) {
        EXPECT_EQ(prefs.getFloat(key, -1.0f), -1.0f) << key;
    }
    for (const char* key : {"int", "float"}) {
        EXPECT_EQ(prefs.getString(key, "fallback"), "fallback") << key;
    }
    // has looks at the key alone, whatever kind of value it holds.
    for (const char* key : {"int", "float", "string", "empty"}) {
        EXPECT_TRUE(prefs.has(key)) << key;
    }
}

TEST_F(PrefsTest, OverwriteReplacesValueAndKind) {
    {
        Prefs prefs(store(), log_);
        // One key holds one value of one kind: after the change to a string, the old int must be
        // gone and not linger beside it.
        prefs.setInt("k", 1);
        prefs.setInt("k", 2);
        EXPECT_EQ(prefs.getInt("k"), 2);
        prefs.setString("k", "text");
        EXPECT_EQ(prefs.getInt("k", -1), -1);
        EXPECT_EQ(prefs.getString("k"), "text");
        prefs.setFloat("k", 0.25f);
        EXPECT_EQ(prefs.getString("k", "fallback"), "fallback");
        EXPECT_EQ(prefs.getFloat("k"), 0.25f);
    }
    // Reopening shows that the file too kept just the last kind.
    Prefs prefs(store(), log_);
    EXPECT_EQ(prefs.getFloat("k"), 0.25f);
    EXPECT_EQ(prefs.getInt("k", -1), -1);
}

TEST_F(PrefsTest, RemoveAndRemoveAllPersist) {
    {
        Prefs prefs(store(), log_);
        prefs.setInt("a", 1);
        prefs.setFloat("b", 2.0f);
        prefs.setString("c", "3");
        prefs.remove("b");
        // Removing an absent key must pass quietly; the check for problems at the end covers it.
        prefs.remove("never there");
        EXPECT_TRUE(prefs.has("a"));
        EXPECT_FALSE(prefs.has("b"));
        EXPECT_EQ(prefs.getFloat("b", -1.0f), -1.0f);
        EXPECT_TRUE(prefs.has("c"));
    }
    {
        Prefs prefs(store(), log_);
        EXPECT_TRUE(prefs.has("a"));
        EXPECT_FALSE(prefs.has("b"));
        prefs.removeAll();
        EXPECT_FALSE(prefs.has("a"));
        EXPECT_FALSE(prefs.has("c"));
        // A write after removeAll shows that the store stays usable and that the clearing does not
        // swallow what comes later.
        prefs.setInt("after", 9);
    }
    Prefs prefs(store(), log_);
    EXPECT_FALSE(prefs.has("a"));
    EXPECT_FALSE(prefs.has("c"));
    EXPECT_EQ(prefs.getInt("after"), 9);
    EXPECT_TRUE(problems().empty());
}

TEST_F(PrefsTest, TheRevisionMovesWithEveryChangeAndNotWithReads) {
    Prefs prefs(store(), log_);
    std::uint64_t seen = prefs.revision();
    // Also moves seen forward, so a call answers for the changes since the call before it.
    const auto moved = [&] {
        const bool changed = prefs.revision() != seen;
        seen = prefs.revision();
        return changed;
    };
    prefs.setInt("a", 1);
    EXPECT_TRUE(moved());
    EXPECT_EQ(prefs.getInt("a"), 1);
    EXPECT_TRUE(prefs.has("a"));
    // Taking a snapshot counts as a read, so it belongs before the check that nothing moved.
    EXPECT_EQ(prefs.snapshot().size(), 1u);
    EXPECT_FALSE(moved());
    prefs.setFloat("b", 2.0f);
    EXPECT_TRUE(moved());
    prefs.setString("c", "3");
    EXPECT_TRUE(moved());
    prefs.remove("a");
    EXPECT_TRUE(moved());
    prefs.removeAll();
    EXPECT_TRUE(moved());
}

TEST_F(PrefsTest, CreatesMissingFolders) {
    // Two folder levels are missing, so making just the last one would not be enough.
    const fs::path file = dir_ / "a" / "b" / "prefs.db";
    {
        Prefs prefs(file, log_);
        prefs.setInt("k", 1);
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    Prefs prefs(file, log_);
    EXPECT_EQ(prefs.getInt("k"), 1);
    EXPECT_TRUE(problems().empty());
}

// Store with enough pages that a cut or a damaged page lands inside the table.
void fillStore(const fs::path& file) {
    // A log of its own keeps these writes out of the fixture's captured lines, which the damage
    // test counts.
    engine::Log quiet;
    quiet.setEcho(false);
    Prefs prefs(file, quiet);
    // 2000 values of 100 bytes come to 200,000 bytes, at least 48 pages of 4096. The store closes
    // on return, so the caller can work on the finished file.
    for (int i = 0; i < 2000; ++i) {
        prefs.setString("key" + std::to_string(i), std::string(100, 'v'));
    }
}

// The name labels the case in the test list and in failure messages; apply must leave a bad file
// at the path it is given.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// GoogleTest finds this by argument type and prints the name, where it would otherwise dump the
// raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Adds the parameter to the fixture, so a damage case gets the same fresh folder and captured log
// as the plain tests.
class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamageTest, BadFileIsKeptAsideAndAFreshStoreWorks) {
    GetParam().apply(store());
    // Kept to prove later that the file set aside was moved as it stood, without a repair.
    const std::string before = readBytes(store());
    {
        Prefs prefs(store(), log_);
        // The filled store and the foreign table both hold key1, so finding it would mean the bad
        // file was still in use.
        EXPECT_FALSE(prefs.has("key1"));
        prefs.setInt("fresh", 1);
        EXPECT_EQ(prefs.getInt("fresh"), 1);
    }
    const auto problemLines = problems();
    // One line for the whole incident: it names the store, and as an Error it is also the first
    // thing logged.
    ASSERT_EQ(problemLines.size(), 1u);
    EXPECT_NE(problemLines[0].find(store().string()), std::string::npos) << problemLines[0];
    EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);

    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    // Cuts off "prefs.db" and ".corrupt-", 8 + 9 = 17 characters; what remains must be digits.
    const std::string suffix = aside[0].filename().string().substr(
        store().filename().string().size() + std::string(".corrupt-").size());
    EXPECT_FALSE(suffix.empty());
    EXPECT_EQ(suffix.find_first_not_of("0123456789"), std::string::npos) << suffix;
    EXPECT_EQ(readBytes(aside[0]), before);

    // Clears the first complaint, so the last check speaks for the reopening alone: the fresh
    // store must open as a sound one.
    log_.clearCaptured();
    Prefs reopened(store(), log_);
    EXPECT_EQ(reopened.getInt("fresh"), 1);
    EXPECT_TRUE(problems().empty());
}

// The last argument turns a case's name into the ending of its test name, so names must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Damages, PrefsDamageTest,
    ::testing::Values(
        Damage{"Garbage", [](const fs::path& f) { writeBytes(f, randomBytes(8192, 1)); }},
        Damage{"ShortText", [](const fs::path& f) { writeBytes(f, "volume=3\nmusic=on\n"); }},
        Damage{"Truncated",
               [](const fs::path& f) {
                   fillStore(f);
                   // The extra 123 bytes make the cut fall inside a page: 50 pages, 204,800 bytes,
                   // shrink to 102,523, which is 25 pages and a piece.
                   fs::resize_file(f, fs::file_size(f) / 2 + 123);
               }},
        Damage{"DamagedPage",
               [](const fs::path& f) {
                   fillStore(f);
                   std::string bytes = readBytes(f);
                   constexpr std::size_t page = 4096;
                   ASSERT_GT(bytes.size(), 8 * page);
                   // Overwrites the sixth page, bytes 20480 to 24575. The first page with SQLite's
                   // header stays whole, so the damage does not show in the header.
                   bytes.replace(5 * page, page, randomBytes(page, 2));
                   writeBytes(f, bytes);
               }},
        Damage{"ForeignTable",
               [](const fs::path& f) {
                   // To SQLite this is a sound database, so the store has to notice by itself that
                   // the table is not its own.
                   execSql(f, "CREATE TABLE prefs(name TEXT, data BLOB);"
                              "INSERT INTO prefs VALUES('key1', x'00');");
               }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PrefsTest, CompanionFilesMoveWithTheBadFile) {
    writeBytes(store(), randomBytes(4096, 3));
    const std::string wal = randomBytes(5000, 4);
    // A -wal left behind would lie beside the fresh store under the name SQLite looks for, so it
    // has to move along with the bad file.
    writeBytes(store().string() + "-wal", wal);
    writeBytes(store().string() + "-shm", randomBytes(32768, 5));
    {
        Prefs prefs(store(), log_);
        prefs.setInt("fresh", 1);
    }
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    // The name is that of the bad file plus the usual ending, so the set still belongs together.
    // The -wal is compared byte by byte, the -shm just has to be there.
    EXPECT_EQ(readBytes(aside[0].string() + "-wal"), wal);
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));

    Prefs prefs(store(), log_);
    EXPECT_EQ(prefs.getInt("fresh"), 1);
}

TEST_F(PrefsTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    std::vector<std::string> contents;
    for (unsigned round = 0; round < 3; ++round) {
        // Seeds 10, 11 and 12 give three different files, so a copy that was overwritten would be
        // missed in the comparison.
        contents.push_back(randomBytes(4096, 10 + round));
        writeBytes(store(), contents.back());
        // Closed at the end of the loop body, before the next round writes garbage over the store.
        Prefs prefs(store(), log_);
        prefs.setInt("round", static_cast<int>(round));
    }
    std::vector<std::string> kept;
    for (const auto& file : setAside()) {
        kept.push_back(readBytes(file));
    }
    // Directory order is unspecified, so both lists are sorted. Equal lists mean that the three
    // copies are there and nothing else.
    std::sort(kept.begin(), kept.end());
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(kept, contents);
}

TEST_F(PrefsTest, UnusableLocationKeepsWorkingInMemory) {
    // A plain file where the folder should be: no store can be made, even for root.
    writeBytes(dir_ / "blocker", "not a folder");
    const fs::path file = dir_ / "blocker" / "prefs.db";
    {
        Prefs prefs(file, log_);
        // An ASSERT, because the next line reads the first element.
        ASSERT_FALSE(problems().empty());
        EXPECT_NE(problems()[0].find(file.string()), std::string::npos) << problems()[0];

        prefs.setInt("i", 3);
        prefs.setString("s", "text");
        EXPECT_EQ(prefs.getInt("i"), 3);
        EXPECT_EQ(prefs.getString("s"), "text");
        // Kinds stay apart in memory as they do in the file: an int read as a float gives the
        // fallback.
        EXPECT_EQ(prefs.getFloat("i", -1.0f), -1.0f);
        prefs.remove("i");
        EXPECT_FALSE(prefs.has("i"));
        prefs.removeAll();
        EXPECT_FALSE(prefs.has("s"));
    }
    // The attempt to make a store must leave the file in its way untouched.
    EXPECT_EQ(readBytes(dir_ / "blocker"), "not a folder");
}

TEST_F(PrefsTest, TheStoreIsHeldByOneGameAtATime) {
    Prefs prefs(store(), log_);
    prefs.setInt("k", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store().string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE asks for the write lock at once. It is refused although the setInt above has
    // finished, so the store keeps its lock between writes.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
    sqlite3_close(other);

    {
        // A second instance of the game keeps its values in memory and says so.
        engine::Log secondLog;
        // A separate log tells the two instances apart: the second must name the store in its own,
        // while the first one's must not mention it.
        secondLog.setEcho(false);
        secondLog.setCapture(true);
        Prefs second(store(), secondLog);
        second.setInt("k", 7);
        EXPECT_EQ(second.getInt("k"), 7);
        EXPECT_TRUE(secondLog.contains(store().string()));
    }
    // The first instance goes on undisturbed, and the 7 set by the second does not reach it.
    prefs.setInt("k", 2);
    EXPECT_EQ(prefs.getInt("k"), 2);
    EXPECT_EQ(log_.count(store().string()), 0u);
}

} // namespace
