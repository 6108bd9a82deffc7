#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <atomic>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Waits for the disk, counted: SQLite calls these through the dynamic linker, so the
// definitions below stand in for libc's in this test program and hand on to them.
std::atomic<int> syncs{0};

using Sync = int(int);

} // namespace

extern "C" int fsync(int fd) {
    static Sync* next = reinterpret_cast<Sync*>(dlsym(RTLD_NEXT, "fsync"));
    ++syncs;
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static Sync* next = reinterpret_cast<Sync*>(dlsym(RTLD_NEXT, "fdatasync"));
    ++syncs;
    return next(fd);
}

namespace {

TEST(PrefsSyncTest, AFirstStartWaitsForTheDiskOnlyWhenItClosesTheStore) {
    testkit::TempFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    engine::Log log;
    log.setEcho(false);
    syncs = 0;
    {
        engine::Prefs prefs(file, log);
        EXPECT_EQ(syncs, 0) << "making a store that holds nothing waits for nothing";
        prefs.setInt("language", 3);
        prefs.setString("name", "Ana");
        EXPECT_EQ(syncs, 0) << "writes reach the log without waiting, as on any start";
    }
    EXPECT_GT(syncs, 0) << "closing folds the log into the file, and that waits for the disk";

    engine::Prefs again(file, log);
    EXPECT_EQ(again.getInt("language"), 3);
    EXPECT_EQ(again.getString("name"), "Ana");
    EXPECT_EQ(again.saving(), engine::Prefs::Saving::Saved);
}

} // namespace
