#include "engine/FramePacer.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;

// A clock that moves only when the pacer sleeps or a frame's work is said to take time.
class FakeTime {
public:
    FramePacer::Timing timing() {
        return {[this] { return now; },
                [this](FramePacer::TimePoint until) {
                    slept.push_back(until - now);
                    now = std::max(now, until);
                }};
    }
    FramePacer::TimePoint now = FramePacer::TimePoint{} + 1h;
    std::vector<FramePacer::Duration> slept;
};

constexpr FramePacer::Duration kPeriod = 16ms;

TEST(FramePacerTest, FramesThatDoNotWaitForTheDisplayKeepItsPace) {
    FakeTime time;
    FramePacer pacer(kPeriod, time.timing());
    const auto start = time.now;
    for (int i = 0; i < 10; ++i) {
        time.now += 3ms; // the frame's work
        pacer.endFrame(false);
    }
    // The first frame sets the beat; every later one ends one period after the one before.
    EXPECT_EQ(time.slept.size(), 9u);
    EXPECT_EQ(time.now - start, 3ms + 9 * kPeriod);
}

TEST(FramePacerTest, FramesThatWaitedForTheDisplayAreNotHeldBack) {
    FakeTime time;
    FramePacer pacer(kPeriod, time.timing());
    for (int i = 0; i < 5; ++i) {
        time.now += kPeriod;
        pacer.endFrame(true);
    }
    EXPECT_TRUE(time.slept.empty());
    // An unpresented frame after a presented one waits out the rest of the period.
    time.now += 2ms;
    pacer.endFrame(false);
    ASSERT_EQ(time.slept.size(), 1u);
    EXPECT_EQ(time.slept[0], kPeriod - 2ms);
}

TEST(FramePacerTest, ASlowFrameDoesNotMakeTheNextOnesHurry) {
    FakeTime time;
    FramePacer pacer(kPeriod, time.timing());
    pacer.endFrame(false);
    time.now += 100ms; // a stall
    pacer.endFrame(false);
    EXPECT_TRUE(time.slept.empty());
    time.now += 1ms;
    pacer.endFrame(false);
    ASSERT_EQ(time.slept.size(), 1u);
    EXPECT_EQ(time.slept[0], kPeriod - 1ms);
}

TEST(FramePacerTest, PeriodOfTheDisplay) {
    using Seconds = std::chrono::duration<double>;
    EXPECT_NEAR(Seconds(FramePacer::periodOf(60)).count(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Seconds(FramePacer::periodOf(144)).count(), 1.0 / 144, 1e-6);
    for (int unknown : {0, -1, 1, 100000}) {
        EXPECT_NEAR(Seconds(FramePacer::periodOf(unknown)).count(), 1.0 / 60, 1e-6) << unknown;
    }
}

} // namespace
