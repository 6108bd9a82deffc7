/*
 * Draws many values from generators with fixed seeds and checks their bounds and their
 * repeatability. Integer ranges leave out the upper bound while float ranges include it, and an
 * empty or reversed range gives its lower bound.
 */
#include "engine/Random.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    engine::Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST(RandomTest, EmptyOrReversedRangesGiveTheLowerBound) {
    engine::Random random(3);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 1), 5);
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
    engine::Random random(9);
    // Both start at the opposite end of the range, so the first draws pull them apart and the
    // final values come from the generator.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = random.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, SameSeedSameSequence) {
    engine::Random a(42), b(42), c(43);
    std::vector<int> x, y, z;
    for (int i = 0; i < 20; ++i) {
        x.push_back(a.range(0, 1000));
        y.push_back(b.range(0, 1000));
        z.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
}

} // namespace
