/*
 * Checks how the record is kept in Score.txt: how the file is read, parsed and replaced, how
 * queued writes behave, and what the game does with it at launch, when the score rises and on a
 * reset. A write first uses a temporary file named after the process number, and several tests put
 * a file or folder under such a name. Tests of the running game call flushRecords() before they
 * look at the file, because a queued write may not have landed yet.
 */
#include "CardMatchFixture.hpp"
#include "cardmatch/RecordFile.hpp"
#include "cardmatch/RecordWriter.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using PairFlip::RecordFile;

// Reads in binary mode, so line breaks are compared byte for byte. A missing file gives an empty
// string, just like an empty one.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is closed when this returns and the game can read it at
// once.
void writeRaw(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

class Record : public cardtest::CardMatchTest {
protected:
    fs::path folder() { return engine().paths().persistentData(); }
    fs::path file() { return folder() / "Score.txt"; }
};

struct StoredCase {
    const char* what;
    // No value means that the file does not exist, which differs from an existing file with empty
    // content.
    std::optional<std::string> content;
    int record;
};

TEST_F(Record, WhatTheFileHoldsAtLaunchBecomesTheRecord) {
    // Only the first line counts, without the spaces around it, so " 250 \r\nrest" gives 250. A
    // line that is not wholly a number is refused, so "12x" gives 0 and not 12, as do a negative
    // number and one too large for an int.
    const StoredCase cases[] = {
        {"no file", std::nullopt, 0},     {"an empty file", "", 0},
        {"a word", "abc\n", 0},           {"a number and more", "12x\n", 0},
        {"a negative number", "-5\n", 0}, {"too large a number", "99999999999999\n", 0},
        {"a record", "250\n", 250},       {"a record among spaces", " 250 \r\nrest\n", 250},
    };
    for (const StoredCase& c : cases) {
        // Removes what the previous case left, so that "no file" holds whatever the order of the
        // cases.
        fs::remove(file());
        if (c.content) {
            writeRaw(file(), *c.content);
        }
        load();
        EXPECT_EQ(game().recordMax, c.record) << c.what;
        EXPECT_EQ(game().conversionTextoToInt, c.record) << c.what;
        flushRecords();
        // A file without a usable record gets one on the first frame; a good one is left alone.
        EXPECT_EQ(contentOf(file()), c.record ? *c.content : "0\n") << c.what;
    }
}

TEST_F(Record, TemporaryFilesOfInterruptedWritesAreRemovedAtLaunch) {
    fs::create_directories(folder());
    writeRaw(file(), "40\n");
    // No process has this number: Linux numbers them below 2^22.
    const fs::path dead = folder() / "Score.txt.tmp4194305";
    // The parent process lives while the test runs, so its number stands for another game that is
    // still writing.
    const fs::path running = folder() / ("Score.txt.tmp" + std::to_string(::getppid()));
    // The ending is not a process number, so the file is not taken for a leftover.
    const fs::path other = folder() / "Score.txt.tmpnotes";
    for (const fs::path& leftover : {dead, running, other}) {
        writeRaw(leftover, "12");
    }
    load();
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(running)) << "a write of a running game is its own";
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(game().recordMax, 40);
    EXPECT_TRUE(t.logHas("Score.txt: removed 1 temporary files of interrupted writes"));
}

TEST_F(Record, AHugeFileWithoutALineBreakIsNeitherReadNorLoggedWhole) {
    fs::create_directories(folder());
    {
        // Writes 200 MiB without a line break. The block closes the stream before the file is
        // read.
        std::ofstream out(file(), std::ios::binary);
        const std::string block(1 << 20, '7');
        for (int i = 0; i < 200; ++i) {
            out << block;
        }
    }
    EXPECT_EQ(RecordFile::read(folder().string()).size(), RecordFile::kMaxLineBytes);
    load();
    EXPECT_EQ(game().recordMax, 0);
    ASSERT_TRUE(t.logHas("is not a score; the record starts at 0"));
    // The warning must not quote the whole line, so each log line stays under 200 bytes.
    for (const auto& line : engine().log().lines()) {
        EXPECT_LT(line.text.size(), 200u);
    }
}

TEST(RecordFile, AnAbsentOrEmptyFolderAnswersPathEmpty) {
    testkit::TempFolder temp;
    const std::string missing = (temp.path() / "gone").string();
    for (const std::string& folder : {std::string(), missing}) {
        EXPECT_EQ(RecordFile::read(folder), "path empty") << folder;
        EXPECT_EQ(RecordFile::write(folder, "5"), "path empty") << folder;
    }
    EXPECT_FALSE(fs::exists(missing));
    // An existing folder without a file reads as an empty string, which keeps it apart from the
    // "path empty" of a missing folder.
    EXPECT_EQ(RecordFile::read(temp.path().string()), "");
    EXPECT_EQ(RecordFile::write(temp.path().string(), "5"), "done");
    // The write adds the line break and the read takes it off again.
    EXPECT_EQ(contentOf(temp.path() / "Score.txt"), "5\n");
    EXPECT_EQ(RecordFile::read(temp.path().string()), "5");
}

TEST(RecordFile, AWriteThatFailsSaysSoAndKeepsTheOldRecord) {
    testkit::TempFolder temp;
    ASSERT_EQ(RecordFile::write(temp.path().string(), "70"), "done");
    // A folder where the new file would be written first stops the write, even for root.
    fs::create_directory(temp.path() / ("Score.txt.tmp" + std::to_string(::getpid())));
    std::string error;
    EXPECT_EQ(RecordFile::write(temp.path().string(), "80", &error), "failed");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(RecordFile::read(temp.path().string()), "70");
}

TEST_F(Record, AFailedWriteWarnsOnceAndTheGameGoesOn) {
    load();
    // Lets the launch's own write of 0 land before the way is blocked; the last check relies on
    // that content.
    flushRecords();
    const fs::path blocker = folder() / ("Score.txt.tmp" + std::to_string(::getpid()));
    fs::create_directory(blocker);
    // A folder with something in it cannot be removed by a plain remove, so the blocker stays in
    // place.
    writeRaw(blocker / "keep", "");
    startGame();
    game().SetScore(90, true);
    t.advance(1.1);
    flushRecords();
    // The write fails in the queue, so the warning is looked for after the flush and one more
    // frame.
    t.step();
    // The record in memory rises to 90 even though the file keeps 0.
    EXPECT_EQ(game().recordMax, 90);
    EXPECT_EQ(t.logCount("Score.txt: cannot create"), 1u);
    EXPECT_EQ(contentOf(file()), "0\n");
}

TEST_F(Record, WithoutADataFolderTheLostPanelShowsPathEmpty) {
    // Removed before load(), so the launch finds no folder either. Neither the launch nor the lost
    // game may create it again.
    fs::remove_all(folder());
    load();
    EXPECT_EQ(game().recordMax, 0);
    startGame();
    game().tiempoCronometro = 0.01f;
    t.step();
    EXPECT_EQ(textOf("marcadorScorePanel"), "path empty");
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(Record, TheFileIsWrittenOnlyWhenTheRecordRises) {
    // The game writes a record as digits and a line break; the space marks a file it has not
    // rewritten.
    writeRaw(file(), "50 \n");
    load();
    startGame();
    // The pair's 10 points stay below 50, so the marked file must survive. A score of 60 passes
    // the record, and the rewrite drops the space. The file is then marked again to show that
    // another second at the same score writes nothing.
    choose(pair());
    t.advance(1.2);
    EXPECT_EQ(game().puntos, 10);
    flushRecords();
    EXPECT_EQ(contentOf(file()), "50 \n") << "an unchanged record is not written again";
    game().SetScore(60, true);
    t.advance(1.1);
    flushRecords();
    EXPECT_EQ(contentOf(file()), "60\n");
    writeRaw(file(), "60 \n");
    t.advance(1);
    flushRecords();
    EXPECT_EQ(contentOf(file()), "60 \n") << "an unchanged record is not written again";
    EXPECT_EQ(game().recordMax, 60);
}

TEST_F(Record, TheResetButtonZeroesTheRecordAndLogsTheDataFolder) {
    writeRaw(file(), "300\n");
    load();
    EXPECT_EQ(textOf("RecordMenu"), "300");
    tap(*named("BotonReiniciarScore"));
    flushRecords();
    EXPECT_EQ(contentOf(file()), "0\n");
    EXPECT_EQ(game().recordMax, 0);
    EXPECT_EQ(game().scoreSave, "0");
    EXPECT_TRUE(t.logHas(folder().string()));
    // The reset clears the fields at once, but the label is compared after the next frame.
    t.step();
    EXPECT_EQ(textOf("RecordMenu"), "0");
}

TEST(RecordWriter, ReadsSeeQueuedWritesAndTheLastOfManyLands) {
    testkit::TempFolder temp;
    const std::string folder = temp.path().string();
    {
        PairFlip::RecordWriter writer;
        EXPECT_EQ(writer.write("", "1"), "path empty");
        EXPECT_EQ(writer.write(folder + "/gone", "1"), "path empty");
        EXPECT_EQ(writer.read(folder + "/gone"), "path empty");
        for (int record = 1; record <= 500; ++record) {
            ASSERT_EQ(writer.write(folder, std::to_string(record)), "done");
            // The read must give the value just queued, even while the file on disk still holds an
            // older one.
            ASSERT_EQ(writer.read(folder), std::to_string(record));
        }
        writer.flush();
        EXPECT_EQ(contentOf(temp.path() / "Score.txt"), "500\n");
        EXPECT_TRUE(writer.takeFailures().empty());
        // Queued without a flush, so only the writer's destructor at the end of the block can
        // bring 501 to the file.
        writer.write(folder, "501");
    }
    EXPECT_EQ(contentOf(temp.path() / "Score.txt"), "501\n")
        << "the last write lands before it stops";
}

// A process killed at any moment of its writes leaves a file that holds one of its records.
TEST(RecordFile, ACrashMidWriteLeavesTheOldRecordReadable) {
    testkit::TempFolder temp;
    const std::string folder = temp.path().string();
    // Gives the first round a valid record to find if the child is killed before its first write
    // lands.
    ASSERT_EQ(RecordFile::write(folder, "0"), "done");
    int last = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The delay before the kill changes from round to round to hit different moments of a write:
    // 500 microseconds in round 0, 897 in round 1, and 676 in round 8, where 3176 wraps at 3000.
    // The deadline bounds the test on a slow machine.
    for (int round = 0; round < 25 && std::chrono::steady_clock::now() < deadline; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed and never leaves this block, so it runs neither the
        // later checks nor the removal of the temporary folder.
        if (child == 0) {
            for (int record = last + 1;; ++record) {
                RecordFile::write(folder, std::to_string(record));
            }
        }
        ::usleep(static_cast<useconds_t>(500 + (round * 397) % 3000));
        ::kill(child, SIGKILL);
        // The child must be gone before the file is read, or a write could still change it.
        int status = 0;
        ::waitpid(child, &status, 0);
        int record = -1;
        const std::string line = RecordFile::read(folder);
        ASSERT_TRUE(RecordFile::parse(line, record)) << "round " << round << ": '" << line << "'";
        // The child counts up from last + 1, so the file holds either the old record or a higher
        // one.
        EXPECT_GE(record, last);
        last = record;
    }
    EXPECT_GT(last, 0) << "the writer never got a record through";
    EXPECT_EQ(RecordFile::write(folder, "7"), "done") << "a leftover temporary file is no obstacle";
    EXPECT_EQ(RecordFile::read(folder), "7");
}

} // namespace
