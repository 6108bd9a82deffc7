/*
 * Runs clip lists through a background worker that reads them in order while the test's thread
 * asks for clips early. The fake reader blocks on the clip named "held", which freezes the worker
 * at a known place: `holding` tells the test that the worker is there, and `release` lets it go
 * on. While it is frozen the tests look at what is done, in hand and not reached; after the
 * release they count the reads.
 */
#include "engine/audio/ClipPreload.hpp"

#include "engine/Log.hpp"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>

namespace {

using engine::audio::AudioClip;
using engine::audio::ClipPreload;
using engine::audio::ClipPtr;

// Clips made on demand, counting each read; the read of "held" waits for `release`.
struct Reads {
    engine::Log log;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Set when the read of "held" begins. A promise can be set only once, so a second read of
    // "held" would throw std::future_error.
    std::promise<void> holding;
    std::mutex mutex;
    std::map<std::string, int> count;

    ClipPtr read(const std::string& name) {
        if (name == "held") {
            holding.set_value();
            released.wait();
        }
        {
            // Locked only after the wait, so that a held read never blocks `of` or a read on
            // another thread.
            const std::lock_guard lock(mutex);
            ++count[name];
        }
        return name == "broken" ? nullptr
                                : AudioClip::fromPcm(name, std::vector<std::int16_t>(8), 1, 8, log);
    }
    int of(const std::string& name) {
        const std::lock_guard lock(mutex);
        return count[name];
    }
};

TEST(ClipPreloadTest, EachClipIsReadOnceByTheWorkerOrByWhoeverAsksBeforeItGetsThere) {
    Reads reads;
    reads.log.setEcho(false);
    ClipPreload preload(
        [] {
            return std::vector<std::string>{"first", "held", "later", "broken"};
        },
        [&](const std::string& name) { return reads.read(name); });
    ASSERT_EQ(reads.holding.get_future().wait_for(std::chrono::seconds(10)),
              std::future_status::ready);
    // "first" is done, "held" in hand, "later" not reached.
    const std::optional<ClipPtr> first = preload.take("first");
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->name(), "first");
    EXPECT_FALSE(preload.take("later")) << "not reached: left to the caller";
    // Taken on another thread because the call blocks until `release` is set, which this thread
    // does below.
    auto held = std::async(std::launch::async, [&] { return preload.take("held"); });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "the clip in hand is waited for, not read twice";
    reads.release.set_value();
    const std::optional<ClipPtr> got = held.get();
    ASSERT_TRUE(got && *got);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (preload.finished() < 3 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Three of the four names: "later" was asked for before the worker reached it, so the worker
    // passes over it.
    EXPECT_EQ(preload.finished(), 3u);
    const std::optional<ClipPtr> broken = preload.take("broken");
    ASSERT_TRUE(broken) << "a clip that cannot be read is handed over as null, not read again";
    EXPECT_EQ(*broken, nullptr);
    for (const char* name : {"first", "held", "broken"}) {
        EXPECT_EQ(reads.of(name), 1) << name;
    }
    EXPECT_EQ(reads.of("later"), 0);
}

TEST(ClipPreloadTest, GoingStopsAfterTheClipInHand) {
    Reads reads;
    reads.log.setEcho(false);
    auto preload = std::make_unique<ClipPreload>(
        [] {
            return std::vector<std::string>{"held", "a", "b"};
        },
        [&](const std::string& name) { return reads.read(name); });
    ASSERT_EQ(reads.holding.get_future().wait_for(std::chrono::seconds(10)),
              std::future_status::ready);
    // Destroying the preload waits for the read in hand, which ends only when this thread sets
    // `release`; a direct reset here would deadlock.
    auto gone = std::async(std::launch::async, [&] { preload.reset(); });
    EXPECT_EQ(gone.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    reads.release.set_value();
    gone.get();
    EXPECT_EQ(reads.of("a") + reads.of("b"), 0);
}

} // namespace
