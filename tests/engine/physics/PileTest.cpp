/*
 * Drops and grows balls in a walled container and checks where they come to rest. The pile tests
 * run engines of their own with fixed seeds, because the starting positions come from the engine's
 * random numbers, and share one helper that builds the scene, steps it and returns the final
 * centres. The growing test uses the common fixture and changes a collider while its ball touches
 * others.
 */
#include "tests/engine/physics/PhysicsFixture.hpp"

#include <cmath>

namespace physics_test {

namespace {

constexpr float kHalf = 2.5f;
constexpr float kRadius = 0.235f;

// Balls start 0.6 apart in height, more than their diameter of 0.47, so none overlap, and x stays
// within 2 of the middle, clear of the walls at 2.5. The last one starts at 4 + 0.6 * 59 = 39.4,
// so the run must be long enough for it to fall and settle. `balls` may be null.
std::vector<Vec2> dropSixty(testkit::TestEngine& t, std::vector<GameObject*>* balls = nullptr) {
    GameObject& box = t->createObject("Container");
    box.addComponent<EdgeCollider>().points = {{-kHalf, 14}, {-kHalf, 0}, {kHalf, 0}, {kHalf, 14}};
    box.getComponent<EdgeCollider>()->refresh();
    std::vector<GameObject*> made;
    for (int i = 0; i < 60; ++i) {
        GameObject& o = t->createObject("Ball" + std::to_string(i));
        const float x = t->random().range(-2.0f, 2.0f);
        o.transform().localPosition = {x, 4.0f + 0.6f * static_cast<float>(i), 0};
        o.addComponent<Rigidbody>();
        o.addComponent<CircleCollider>().radius = kRadius;
        made.push_back(&o);
    }
    t.advance(12);
    std::vector<Vec2> where;
    for (GameObject* o : made) {
        where.push_back(o->transform().localPosition.xy());
    }
    if (balls) {
        *balls = made;
    }
    return where;
}

} // namespace

TEST(PileTest, SixtyBallsSettleInsideTheContainerWithoutPassingThroughEachOther) {
    testkit::TestEngine t(42);
    PhysicsWorld::install(t.engine());
    std::vector<GameObject*> balls;
    const std::vector<Vec2> where = dropSixty(t, &balls);
    float top = 0;
    for (std::size_t i = 0; i < where.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(where[i].x, -kHalf + kRadius - 0.02f);
        EXPECT_LE(where[i].x, kHalf - kRadius + 0.02f);
        EXPECT_GE(where[i].y, kRadius - 0.02f);
        EXPECT_LT(balls[i]->getComponent<Rigidbody>()->velocity().length(), 0.05f);
        for (std::size_t j = 0; j < i; ++j) {
            // Each pair is checked once; centres may be 0.03 closer than the 0.47 of two touching
            // balls.
            EXPECT_GT((where[i] - where[j]).length(), 2 * kRadius - 0.03f) << j;
        }
        top = std::max(top, where[i].y);
    }
    // Ten or so to a row: about six rows.
    EXPECT_LT(top, 3.5f);
    EXPECT_GT(top, 2.0f);
}

TEST(PileTest, TheSameSeedGivesTheSamePile) {
    testkit::TestEngine first(7);
    PhysicsWorld::install(first.engine());
    testkit::TestEngine second(7);
    PhysicsWorld::install(second.engine());
    // The order in which the two calls run is unspecified, which is harmless only while the
    // engines share no state.
    EXPECT_EQ(dropSixty(first), dropSixty(second));
}

TEST_F(PhysicsTest, AGrowingBallStaysInPlaceKeepsItsVelocityAndPushesItsNeighbours) {
    container();
    GameObject& left = ball({-0.5f, 0.25f}, 0.25f, "Left");
    GameObject& middle = ball({0, 0.25f}, 0.25f, "Middle");
    GameObject& right = ball({0.5f, 0.25f}, 0.25f, "Right");
    t.advance(1);
    const Vec2 before = middle.transform().localPosition.xy();
    auto* collider = middle.getComponent<CircleCollider>();
    // In steps, as a ball grows by its scale and radius a little every frame.
    for (int i = 0; i < 30; ++i) {
        collider->radius += 0.01f;
        t.step();
    }
    t.advance(1);
    // 0.25 + 30 * 0.01 = 0.55. Balls of radius 0.55 and 0.25 touching on one floor have centres
    // about 0.74 apart sideways, so the neighbours must leave their start at 0.5.
    EXPECT_NEAR(collider->worldRadius(), 0.55f, 1e-4f);
    EXPECT_NEAR(middle.transform().localPosition.x, before.x, 0.02f);
    EXPECT_NEAR(middle.transform().localPosition.y, 0.55f, 0.02f); // grew from the floor up
    EXPECT_LT(left.transform().localPosition.x, -0.75f);
    EXPECT_GT(right.transform().localPosition.x, 0.75f);

    // A radius change, by the field or by the scale, leaves the velocity as it was.
    world->setGravity({0, 0});
    auto* body = middle.getComponent<Rigidbody>();
    body->setVelocity({0, 3});
    collider->radius = 0.3f;
    middle.transform().localScale = {1.2f, 1.2f, 1};
    t.step();
    // The scale multiplies the radius: 0.3 * 1.2 = 0.36. With gravity off, nothing else should
    // change the speed during the step.
    EXPECT_NEAR(collider->worldRadius(), 0.36f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 3, 1e-3f);
}

} // namespace physics_test
