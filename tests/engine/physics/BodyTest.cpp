/*
 * Checks how physics bodies and the transforms of their objects move each other as game time
 * passes. A typical test sets down a ball, often in a container that gives it a floor, moves time
 * on, and compares the result with a value worked out from free fall at 9.81. `t.step` and
 * `t.advance` run ordinary frames, while `t->frame` runs one of a chosen length to show how game
 * time is cut into fixed steps. Further tests cover ray and point queries, broken numbers and the
 * settings of each scene.
 */
#include "tests/engine/physics/PhysicsFixture.hpp"

#include <cmath>
#include <limits>

namespace physics_test {

namespace {

// Reads the local position, which is the height in the world only for an object without a parent.
float heightOf(GameObject& o) {
    return o.transform().localPosition.y;
}

} // namespace

TEST_F(PhysicsTest, ADroppedBallLandsAfterTheFallTimeAndRestsOnTheFloor) {
    container();
    GameObject& b = ball({0, 5.25f});
    // From 5 units above its resting height: sqrt(2 * 5 / 9.81) = 1.01 s.
    double landed = -1;
    // Goes on to 3 s although the ball lands after about one, so that the checks below see it at
    // rest. `landed` stays at -1 until the first touch and is then kept, whatever the ball does
    // later.
    while (t->time().time < 3) {
        t.step();
        if (landed < 0 && heightOf(b) < 0.25f + 0.02f) {
            landed = t->time().time;
        }
    }
    EXPECT_NEAR(landed, std::sqrt(2 * 5 / 9.81), 0.05);
    EXPECT_NEAR(heightOf(b), 0.25f, 0.01f);
    EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().length(), 0, 0.01f);
    EXPECT_EQ(world->steps(), t->time().frameCount); // one step per frame of 1/60 s
}

TEST_F(PhysicsTest, SteppingFollowsGameTimeNotFrames) {
    ball({0, 10});
    t->time().timeScale = 0;
    t.step(30);
    EXPECT_EQ(world->steps(), 0); // paused time holds the world still
    EXPECT_FLOAT_EQ(heightOf(*t->find("Ball")), 10);
    t->time().timeScale = 1;
    // Frames of a third of a step: one step every third frame.
    for (int i = 0; i < 9; ++i) {
        // Nine frames of 1/180 s are 0.05 s, or three steps of 1/60 s; time too short for a step
        // has to be carried over to the next frame.
        t->frame(1.0 / 180);
    }
    EXPECT_EQ(world->steps(), 3);
    // A long stall runs at most the set number of steps.
    t->frame(1.0);
    // One second is worth 60 steps, and those above the limit are dropped with a warning.
    EXPECT_EQ(world->steps(), 3 + world->settings().maxStepsPerFrame);
    EXPECT_TRUE(t.logHas("simulated time is dropped"));
}

TEST_F(PhysicsTest, ALongFrameOfAWorldWithoutBodiesIsNoWarning) {
    // The slow first frames of a window showing a menu leave nothing behind to simulate.
    t->frame(1.0);
    EXPECT_FALSE(t.logHas("simulated time is dropped"));
    ball({0, 10});
    t->frame(1.0);
    // The same long frame does warn once there is a body, so the missing body is what kept the log
    // quiet.
    EXPECT_TRUE(t.logHas("simulated time is dropped"));
}

TEST_F(PhysicsTest, TheKinematicSwitchStopsAFallingBodyAndBackLetsItFall) {
    GameObject& b = ball({0, 10});
    auto* body = b.getComponent<Rigidbody>();
    t.advance(0.5);
    // Half a second of free fall gives about 4.9 units per second downwards.
    ASSERT_LT(body->velocity().y, -3);
    body->setKinematic(true);
    const float held = heightOf(b);
    t.advance(1);
    EXPECT_FLOAT_EQ(heightOf(b), held);
    // The speed is cleared and not stored, which is why the second fall below starts from rest.
    EXPECT_EQ(body->velocity(), Vec2{});
    body->setKinematic(false);
    t.advance(0.5);
    EXPECT_LT(heightOf(b), held - 1); // from rest: 1.2 units in half a second
    EXPECT_GT(heightOf(b), held - 1.5f);
}

TEST_F(PhysicsTest, MovingTheTransformOfAKinematicBodyMovesTheBody) {
    GameObject& b = ball({0, 3});
    b.getComponent<Rigidbody>()->setKinematic(true);
    t.step();
    b.transform().localPosition = {2, 4, 0};
    b.transform().localRotation = 90;
    // The step takes the new transform over into the body, so the body and its collider are looked
    // up only after it.
    t.step();
    EXPECT_FLOAT_EQ(b.getComponent<Rigidbody>()->position().x, 2);
    EXPECT_EQ(world->overlapPoint({2, 4}), b.getComponent<Collider>());
    EXPECT_EQ(world->overlapPoint({0, 3}), nullptr);
    EXPECT_FLOAT_EQ(b.transform().localRotation, 90);
}

TEST_F(PhysicsTest, AKinematicBodyMovedIntoABallPushesIt) {
    container();
    GameObject& pusher = engine().createObject("Pusher");
    pusher.transform().localPosition = {-2, 0.5f, 0};
    pusher.addComponent<Rigidbody>().bodyType = BodyType::Kinematic;
    pusher.addComponent<BoxCollider>().size = {0.4f, 1};
    GameObject& b = ball({0, 0.25f});
    t.advance(0.2);
    for (int i = 0; i < 60; ++i) {
        // 0.04 units in each of 60 frames carry the pusher from -2 to 0.4, and its right side from
        // -1.8 to 0.6, well past where the ball began.
        pusher.transform().localPosition.x += 0.04f; // as a tween would
        t.step();
    }
    // 0.2 is half the pusher's width, and the other 0.2 is a little less than the ball's radius of
    // 0.25: the ball must be in front of the pusher, not inside it.
    EXPECT_GT(b.transform().localPosition.x, pusher.transform().localPosition.x + 0.2f + 0.2f);
}

TEST_F(PhysicsTest, AChildFollowsItsParentsBody) {
    GameObject& b = ball({1, 5});
    GameObject& marker = engine().createObject("Marker", &b);
    marker.transform().localPosition = {0, 0, -1};
    t.advance(0.5);
    EXPECT_LT(b.transform().localPosition.y, 4);
    // The marker keeps its place relative to the ball and is not simulated on its own.
    EXPECT_EQ(marker.transform().localPosition, Vec3(0, 0, -1));
    EXPECT_EQ(world->bodyCount(), 1u);
}

TEST_F(PhysicsTest, FrozenRotationKeepsTheBodyUprightAndDragSlowsIt) {
    container();
    GameObject& spinning = ball({-1, 0.25f}, 0.25f, "Spinning");
    GameObject& frozen = ball({1, 0.25f}, 0.25f, "Frozen");
    frozen.getComponent<Rigidbody>()->freezeRotation = true;
    // Both balls get the same speed, so only the frozen rotation can make them differ.
    for (GameObject* o : {&spinning, &frozen}) {
        o->getComponent<Rigidbody>()->setVelocity({2, 0});
    }
    t.advance(0.5);
    EXPECT_LT(spinning.transform().localRotation, -30); // rolls clockwise to the right
    EXPECT_FLOAT_EQ(frozen.transform().localRotation, 0);

    // Dropped from 50 units up, so that neither ball meets anything within the second. The free
    // one reaches about 9.8 units per second, so the damped one must stay below about 3.3.
    GameObject& free = ball({0, 50}, 0.25f, "Free");
    GameObject& damped = ball({3, 50}, 0.25f, "Damped");
    damped.getComponent<Rigidbody>()->drag = 5;
    t.advance(1);
    EXPECT_LT(std::abs(damped.getComponent<Rigidbody>()->velocity().y),
              std::abs(free.getComponent<Rigidbody>()->velocity().y) / 3);
}

TEST_F(PhysicsTest, ForcesAndImpulsesPullABody) {
    // Without gravity the speeds below come from the pushes alone.
    world->setGravity({0, 0});
    GameObject& b = ball({0, 0});
    auto* body = b.getComponent<Rigidbody>();
    body->mass = 2;
    body->addImpulse({4, 0}); // mass 2: 2 units per second
    t.step();
    EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
    for (int i = 0; i < 60; ++i) {
        // Added again before each step, since a force acts for one step only. Force 2 on mass 2
        // for 60 steps of 1/60 s gives a speed of 1.
        body->addForce({0, 2}); // 1 unit per second per second
        t.step();
    }
    EXPECT_NEAR(body->velocity().y, 1, 1e-3f);
}

TEST_F(PhysicsTest, ADisabledColliderIsNeitherTouchedNorFound) {
    container();
    GameObject& b = ball({0, 0.25f});
    auto* collider = b.getComponent<CircleCollider>();
    t.advance(0.2);
    EXPECT_EQ(world->overlapPoint({0, 0.25f}), collider);
    collider->setEnabled(false);
    EXPECT_EQ(world->overlapPoint({0, 0.25f}), nullptr);
    // The ray goes on past the disabled ball and meets the container's floor, so there is still a
    // hit to look into.
    EXPECT_FALSE(world->raycast({0, 5}, {0, -1}, 10)->collider == collider);
    t.advance(0.5);
    EXPECT_LT(heightOf(b), 0); // nothing holds it up any more
    collider->setEnabled(true);
    EXPECT_EQ(world->overlapPoint(b.transform().localPosition.xy()), collider);
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderAndPointsFindTheFrontOne) {
    container();
    GameObject& low = ball({0, 1}, 0.25f, "Low");
    ball({0, 3}, 0.25f, "High");
    for (auto* body : t->findObjectsOfType<Rigidbody>()) {
        // Kinematic bodies do not fall, so the balls stay at the heights the rays are measured
        // against.
        body->setKinematic(true);
    }
    auto hit = world->raycast({0, 10}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "High");
    // The upper ball's top is at 3 + 0.25, so a ray from height 10 travels 6.75 units.
    EXPECT_NEAR(hit->distance, 10 - 3.25f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    EXPECT_FALSE(world->raycast({0, 10}, {0, -1}, 5)); // too short
    EXPECT_FALSE(world->raycast({0, 10}, {0, 0}, 5));  // no direction

    GameObject& front = ball({0.1f, 1}, 0.25f, "Front");
    front.getComponent<Rigidbody>()->setKinematic(true);
    // The smaller z is the one in front. The point at 0.05 lies in both balls and must find this
    // one; the point at -0.2 is 0.3 from this centre, outside its radius of 0.25, and finds the
    // other.
    front.transform().localPosition.z = -1;
    EXPECT_EQ(world->overlapPoint({0.05f, 1}), front.getComponent<Collider>());
    EXPECT_EQ(world->overlapPoint({-0.2f, 1}), low.getComponent<Collider>());
    EXPECT_EQ(world->overlapPoint({1, 1}), nullptr);
}

TEST_F(PhysicsTest, DeactivatingAndDestroyingTakeBodiesOut) {
    GameObject& b = ball({0, 3});
    EXPECT_EQ(world->bodyCount(), 1u);
    b.setActive(false);
    // Switching an object off or on changes the count at once, with no step in between.
    EXPECT_EQ(world->bodyCount(), 0u);
    b.setActive(true);
    EXPECT_EQ(world->bodyCount(), 1u);
    GameObject& copy = t->instantiate(b);
    EXPECT_EQ(world->bodyCount(), 2u);
    t->destroy(b);
    // The destroyed ball is counted only after a frame has run; the copy has a body of its own and
    // stays.
    t.step();
    EXPECT_EQ(world->bodyCount(), 1u);
    EXPECT_EQ(world->overlapPoint(copy.transform().localPosition.xy()),
              copy.getComponent<Collider>());
}

} // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, BrokenNumbersStayOutOfTheSimulation) {
    container();
    GameObject& good = ball({0, 2}, 0.25f, "Good");
    GameObject& bad = ball({1, 2}, 0.25f, "Bad");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Broken values go in through the transform, the collider and the body alike, so that each way
    // into the simulation is tried.
    bad.transform().localPosition = {nan, inf, 0};
    bad.getComponent<CircleCollider>()->radius = nan;
    auto* body = bad.getComponent<Rigidbody>();
    body->setVelocity({inf, nan});
    body->addForce({nan, 1});
    body->mass = -3;
    world->setGravity({0, nan});
    // The good value comes after the broken one and must take hold, or the good ball would not
    // land.
    world->setGravity({0, -9.81f});
    t.advance(2);
    // The good ball is untouched by the bad one: it lands and rests.
    EXPECT_NEAR(good.transform().localPosition.y, 0.25f, 0.02f);
    EXPECT_TRUE(std::isfinite(good.transform().localPosition.x));
    EXPECT_TRUE(std::isfinite(bad.transform().localPosition.y));
    EXPECT_EQ(world->overlapPoint({0, 0.25f}), good.getComponent<Collider>());
}

} // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, EachSceneHasTheSettingsItSetsOrElseTheDefaults) {
    engine().registerScene("floating", [](Engine& e) {
        // Set while the scene is being built, so it belongs to that scene's world and must not
        // reach the next.
        PhysicsWorld::of(e)->setGravity({0, 0});
        e.createObject("Ball").addComponent<Rigidbody>();
    });
    engine().registerScene("plain",
                           [](Engine& e) { e.createObject("Ball").addComponent<Rigidbody>(); });
    // "plain" in the middle shows that zero gravity does not leak into the next scene, and the
    // second "floating" that a scene loaded again gets its own setting back.
    for (const char* scene : {"floating", "plain", "floating"}) {
        SCOPED_TRACE(scene);
        engine().loadScene(scene);
        t.advance(0.5);
        const float y = t->find("Ball")->transform().localPosition.y;
        if (std::string(scene) == "floating") {
            EXPECT_FLOAT_EQ(y, 0);
        } else {
            // Default gravity takes the ball about 1.2 units down in half a second.
            EXPECT_LT(y, -1);
        }
    }
}

} // namespace physics_test
