#include "engine/tween/CatmullRomPath.hpp"

#include <gtest/gtest.h>

using engine::Vec3;
using engine::tween::CatmullRomPath;

namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtItsShareOfTheLength) {
    const std::vector<Vec3> points = {{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {-20, 10, 5}};
    CatmullRomPath path(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(path.at(path.progressAt(i)), points[i]);
    }
    // Shares follow the straight lengths 30, 10 and about 50.25.
    EXPECT_NEAR(path.progressAt(1), 30 / 90.25f, 1e-3f);
    EXPECT_EQ(path.at(1), points.back());
    EXPECT_EQ(path.at(0), points.front());
}

TEST(CatmullRomPathTest, CurvesBetweenPointsInsteadOfCuttingCorners) {
    CatmullRomPath path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    // A smooth curve through a corner swings out before it: halfway along the first leg it is
    // on the far side of the straight line from the turn.
    const Vec3 middle = path.at(path.progressAt(1) / 2);
    EXPECT_NEAR(middle.x, 5, 1.5f);
    EXPECT_LT(middle.y, 0);
}

TEST(CatmullRomPathTest, DegenerateInputsStayFinite) {
    EXPECT_EQ(CatmullRomPath({}).at(0.5f), Vec3());
    EXPECT_EQ(CatmullRomPath({{1, 2, 3}}).at(0.5f), Vec3(1, 2, 3));
    CatmullRomPath same({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    expectNear(same.at(0.4f), {1, 1, 0});
}

} // namespace
