/*
 * Writes the cache's JSON files by hand and checks what RemoteConfigCache::load() makes of them:
 * equal texts held in one buffer, and times too large for the clock. Each test works in the
 * fixture's folder, which is emptied before and removed after it.
 */
#include "platform/RemoteConfigCache.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::RemoteConfigCache;
using platform::WallClock;

namespace {

class RemoteConfigCacheTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder; what
    // an earlier one with the same id left behind is removed first.
    RemoteConfigCacheTest()
        : folder_(fs::temp_directory_path() /
                  ("partygame-rc-cache-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~RemoteConfigCacheTest() override {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void write(const char* name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // load() reads it. An existing file is replaced, which the loop over times needs.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    fs::path folder_;
};

// Activating a fetch writes the same values into both files: read back, they are held once.
TEST_F(RemoteConfigCacheTest, TheActiveDocumentSharesTheTextsItHasInCommonWithTheFetchedOne) {
    write("fetched.json", R"({"etag":"new","values":{"list":"1|a\n2|b","count":"4"}})");
    write("active.json", R"({"etag":"old","values":{"list":"1|a\n2|b","count":"3"}})");
    const RemoteConfigCache::Contents contents = RemoteConfigCache(folder_).load();
    ASSERT_TRUE(contents.fetched && contents.active);
    EXPECT_TRUE(
        contents.active->values.at("list").sharesBufferWith(contents.fetched->values.at("list")));
    EXPECT_EQ(contents.active->values.at("count"), "3");
    EXPECT_EQ(contents.fetched->values.at("count"), "4");
    EXPECT_EQ(contents.active->etag, "old");
}

TEST_F(RemoteConfigCacheTest, TimesBeyondTheClockAreHeldAtItsEnds) {
    // In order: the largest signed 64-bit number, the largest unsigned one, the smallest signed
    // one, and a valid JSON number that no 64-bit integer can hold.
    const std::string times[] = {"9223372036854775807", "18446744073709551615",
                                 "-9223372036854775808", "1e300"};
    for (const std::string& time : times) {
        SCOPED_TRACE(time);
        write("last-fetch.json", R"({"status":"success","fetchTime":)" + time +
                                     R"(,"throttledEndTime":)" + time + "}");
        write("fetched.json", R"({"fetchTime":)" + time + R"(,"values":{"a":"1"}})");
        const RemoteConfigCache::Contents contents = RemoteConfigCache(folder_).load();
        ASSERT_TRUE(contents.lastFetch);
        ASSERT_TRUE(contents.fetched);
        const auto when = contents.lastFetch->fetchTime;
        // Unset is accepted, and so is anything 200 years or more from the epoch. A signed 64-bit
        // count of nanoseconds reaches about 292 years either way, so a time held at an end
        // passes, while one that wrapped round to a nearer date fails.
        EXPECT_TRUE(when == WallClock::time_point{} ||
                    when.time_since_epoch() >= std::chrono::hours(24 * 365 * 200) ||
                    when.time_since_epoch() <= -std::chrono::hours(24 * 365 * 200));
        EXPECT_EQ(contents.fetched->fetchTime, when);
    }
}

} // namespace
