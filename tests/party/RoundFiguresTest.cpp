/*
 * Checks the two helpers that turn a match percentage into text and into a number of stars, each
 * against a table of inputs and expected results.
 */
#include "party/RoundFigures.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using party::figures::percentageText;
using party::figures::starsFor;

TEST(RoundFiguresTest, APercentageShowsTwoDecimalsAfterAComma) {
    struct Case {
        float percentage;
        const char* shown;
    };
    // Values are rounded to the nearest hundredth, so 66.666... reads 66,67 and 99.999 already
    // reads 100,00.
    const Case cases[] = {{25.0f, "25,00%"},   {200.0f / 3, "66,67%"}, {0.0f, "0,00%"},
                          {100.0f, "100,00%"}, {2.5f, "2,50%"},        {99.999f, "100,00%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(percentageText(c.percentage), c.shown) << c.percentage;
    }
}

TEST(RoundFiguresTest, StarsFollowTheThresholds) {
    struct Case {
        float percentage;
        int stars;
    };
    // Each threshold is inclusive: 29.99 earns nothing, 30 earns a star.
    const Case cases[] = {{0, 0},  {29.99f, 0}, {30, 1}, {59.99f, 1},
                          {60, 2}, {89.99f, 2}, {90, 3}, {100, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(starsFor(c.percentage, 30, 60, 90), c.stars) << c.percentage;
    }
    // A lowest threshold of 0 gives a star for no match at all.
    EXPECT_EQ(starsFor(0, 0, 60, 90), 1);
    // NaN gives no number of stars at all, which is distinct from 0.
    EXPECT_EQ(starsFor(std::nanf(""), 30, 60, 90), std::nullopt);
}

} // namespace
