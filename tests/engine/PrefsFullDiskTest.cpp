/*
 * Runs engine::Prefs on a small disk that the tests fill, empty or remount read-only, and checks
 * that values stay readable in memory and reach the file once there is room. The evidence is the
 * saving() state, the number of captured log lines and the values a second Prefs reads back. The
 * first store sits in an inner scope, so it is closed before the file is opened again.
 */
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "tests/testkit/SmallDisk.hpp"

#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

constexpr std::size_t kDiskBytes = 2 * 1024 * 1024;

class PrefsFullDiskTest : public ::testing::Test {
protected:
    PrefsFullDiskTest() : disk_(kDiskBytes) {
        log_.setEcho(false);
        log_.setCapture(true);
    }
    // Skips with the disk's own reason where the small disk could not be set up, so such a machine
    // does not report failures.
    void SetUp() override {
        if (!disk_.ok()) {
            GTEST_SKIP() << disk_.why();
        }
    }
    // The fixture does not make the data folder. Prefs does so on opening, except in the
    // first-start test, which makes it before filling the disk.
    fs::path store() const { return disk_.root() / "data" / "prefs.sqlite3"; }

    // The two keys a question panel writes per question.
    static void writePanel(Prefs& prefs, int questions, int round) {
        Prefs::Batch batch(prefs);
        for (int q = 0; q < questions; ++q) {
            // The two values add up to round + 100, and q % 100 keeps them small: question 299 in
            // round 1 stores 100 and 1, the numbers the tests below look for.
            prefs.setInt("GENERAL_SI_" + std::to_string(q), round + q % 100);
            prefs.setInt("GENERAL_NO_" + std::to_string(q), 100 - q % 100);
        }
    }

    testkit::SmallDisk disk_;
    engine::Log log_;
};

TEST_F(PrefsFullDiskTest, NearlyFullDiskStillStoresEveryAnswerAndTheLogStaysSmall) {
    {
        Prefs prefs(store(), log_);
        prefs.setInt("before", 1);
        disk_.fill(512 * 1024);
        // The rounds write the same 1030 keys again, so the stored data hardly grows while the
        // write-ahead log would, if it were not kept in check.
        for (int round = 0; round < 20; ++round) {
            writePanel(prefs, 500, round);
            for (int answer = 0; answer < 30; ++answer) {
                prefs.setString("answer" + std::to_string(answer),
                                std::string(200, 'a' + round % 26));
            }
        }
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Saved);
        EXPECT_EQ(log_.count("cannot save"), 0u);
        std::error_code ec;
        // Measured while the store is open, because SQLite normally deletes the -wal file when the
        // last connection closes. A missing file counts as size 0.
        const auto wal = fs::file_size(store().string() + "-wal", ec);
        EXPECT_LE(ec ? 0 : wal, 512u * 1024u);
    }
    Prefs reopened(store(), log_);
    EXPECT_EQ(reopened.getInt("before"), 1);
    // Values of the last round, 19: question 499 gives 19 + 99 = 118, and the answers are made of
    // the letter 't'.
    EXPECT_EQ(reopened.getInt("GENERAL_SI_499"), 19 + 99);
    EXPECT_EQ(reopened.getString("answer29"), std::string(200, 'a' + 19));
}

TEST_F(PrefsFullDiskTest, FullDiskKeepsProgressInMemoryAndSavesItWhenSpaceReturns) {
    {
        Prefs prefs(store(), log_);
        // With no interval to wait out, the outcome does not depend on the clock.
        prefs.setRetryInterval(std::chrono::milliseconds(0));
        for (int i = 0; i < 50; ++i) {
            prefs.setInt("stored" + std::to_string(i), i);
        }
        disk_.fill();
        // Enough to need new pages however much the last page had left.
        for (int answer = 0; answer < 200; ++answer) {
            prefs.setString("answer" + std::to_string(answer), std::string(500, 'y'));
        }
        writePanel(prefs, 300, 1);
        EXPECT_EQ(prefs.getString("answer199"), std::string(500, 'y'));
        EXPECT_EQ(prefs.getInt("GENERAL_SI_299"), 1 + 99);
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Retrying);
        // Two hundred answers and 600 panel values were set around the full disk, yet the trouble
        // may be logged just once.
        EXPECT_EQ(log_.count("cannot save progress"), 1u);

        disk_.empty();
        prefs.retryPending();
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Saved);
        EXPECT_EQ(log_.count("saved again"), 1u);
    }
    Prefs reopened(store(), log_);
    // Values stored before the disk filled must come through the failed writes and the retry
    // unharmed.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(reopened.getInt("stored" + std::to_string(i), -1), i) << i;
    }
    EXPECT_EQ(reopened.getString("answer199"), std::string(500, 'y'));
    EXPECT_EQ(reopened.getInt("GENERAL_NO_299"), 1);
}

TEST_F(PrefsFullDiskTest, AStoreOpenedOnAFullDiskIsReadAndTakesWritesOnceThereIsRoom) {
    {
        Prefs prefs(store(), log_);
        prefs.setInt("stars", 3);
    }
    disk_.fill();
    {
        Prefs prefs(store(), log_);
        prefs.setRetryInterval(std::chrono::milliseconds(0));
        EXPECT_EQ(prefs.getInt("stars"), 3);
        EXPECT_EQ(log_.count("can only be read"), 0u);
        // Pages already in the file may still take some answers, so it writes until the state
        // changes; the limit of 200 ends the loop if it does not.
        for (int i = 0; i < 200 && prefs.saving() == Prefs::Saving::Saved; ++i) {
            prefs.setString("answer" + std::to_string(i), std::string(500, 'q'));
        }
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Retrying);
        disk_.empty();
        prefs.retryPending();
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Saved);
    }
    Prefs reopened(store(), log_);
    EXPECT_EQ(reopened.getInt("stars"), 3);
    EXPECT_TRUE(reopened.has("answer0"));
}

TEST_F(PrefsFullDiskTest, AFirstStartOnAFullDiskSavesItsProgressOnceThereIsRoom) {
    // Made while there is room, so that the store file is the first thing the full disk stands in
    // the way of.
    fs::create_directories(store().parent_path());
    disk_.fill();
    {
        Prefs prefs(store(), log_);
        prefs.setRetryInterval(std::chrono::milliseconds(0));
        EXPECT_EQ(log_.count("nothing will be saved"), 0u);
        prefs.setInt("IDIOMA", 3);
        writePanel(prefs, 50, 1);
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Retrying);
        EXPECT_EQ(prefs.getInt("GENERAL_SI_49"), 1 + 49);
        disk_.empty();
        // No call to retryPending here: an ordinary write after space returns must also bring out
        // what was held back.
        prefs.setInt("stars", 2);
        EXPECT_EQ(prefs.saving(), Prefs::Saving::Saved);
        EXPECT_EQ(log_.count("saved again"), 1u);
        prefs.setInt("stars", 3);
    }
    Prefs reopened(store(), log_);
    EXPECT_EQ(reopened.saving(), Prefs::Saving::Saved);
    EXPECT_EQ(reopened.getInt("IDIOMA"), 3);
    // Question 49 was held in memory while the disk was full: 100 - 49 = 51.
    EXPECT_EQ(reopened.getInt("GENERAL_NO_49"), 100 - 49);
    EXPECT_EQ(reopened.getInt("stars"), 3);
}

TEST_F(PrefsFullDiskTest, ReadOnlyFolderIsReadWithAWarning) {
    {
        Prefs prefs(store(), log_);
        prefs.setInt("IDIOMA", 3);
        prefs.setString("name", "kept");
    }
    ASSERT_TRUE(disk_.remountReadOnly());
    // Drops what the first store logged, so the count at the end covers just the read-only opening
    // and what follows.
    log_.clearCaptured();
    Prefs prefs(store(), log_);
    EXPECT_EQ(prefs.saving(), Prefs::Saving::ReadOnly);
    EXPECT_EQ(prefs.getInt("IDIOMA"), 3);
    EXPECT_EQ(prefs.getString("name"), "kept");
    EXPECT_TRUE(log_.contains("nothing will be saved"));
    // The change is visible in this instance though it cannot be saved, and it must not add a
    // second line to the log.
    prefs.setInt("IDIOMA", 5);
    EXPECT_EQ(prefs.getInt("IDIOMA"), 5);
    EXPECT_EQ(log_.lines().size(), 1u);
}

} // namespace
