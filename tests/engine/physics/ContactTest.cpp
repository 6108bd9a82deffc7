#include "tests/engine/physics/PhysicsFixture.hpp"

namespace physics_test {

TEST_F(PhysicsTest, ContactsAreReportedOnceToBothSidesWithASpeedThatGrowsWithTheDrop) {
    GameObject& floor = container();
    auto& floorLog = floor.addComponent<ContactLog>();
    std::vector<float> speeds;
    for (float height : {1.0f, 4.0f, 9.0f}) {
        GameObject& b = ball({0, 0.25f + height});
        auto& log = b.addComponent<ContactLog>();
        t.advance(3); // lands, settles and lies still
        ASSERT_EQ(log.speeds.size(), 1u) << height;
        EXPECT_EQ(log.others[0], &floor);
        EXPECT_NEAR(log.speeds[0], std::sqrt(2 * 9.81f * height), 0.25f) << height;
        EXPECT_NEAR(log.approach[0], log.speeds[0], 1e-3f); // a straight drop meets head on
        speeds.push_back(log.speeds[0]);
        t->destroy(b);
        t.step();
    }
    EXPECT_LT(speeds[0], speeds[1]);
    EXPECT_LT(speeds[1], speeds[2]);
    ASSERT_EQ(floorLog.speeds.size(), 3u);
    EXPECT_EQ(floorLog.speeds, speeds);
}

TEST_F(PhysicsTest, TheRigidbodysObjectHearsOfContactsOfItsChildColliders) {
    container();
    GameObject& parent = engine().createObject("Parent");
    parent.transform().localPosition = {0, 2, 0};
    parent.addComponent<Rigidbody>();
    auto& parentLog = parent.addComponent<ContactLog>();
    GameObject& child = engine().createObject("Shape", &parent);
    child.transform().localPosition = {0.5f, 0, 0};
    child.addComponent<CircleCollider>().radius = 0.25f;
    auto& childLog = child.addComponent<ContactLog>();
    t.advance(1.5);
    EXPECT_EQ(parentLog.speeds.size(), 1u);
    EXPECT_EQ(childLog.speeds.size(), 1u);
    // The collider sits half a unit right of the body, and the body rests on it.
    EXPECT_NEAR(parent.transform().localPosition.x, 0, 0.3f);
    EXPECT_LT(parent.transform().localPosition.y, 1);
}

TEST_F(PhysicsTest, DestroyingOrDisablingBodiesInsideContactCallbacksIsSafe) {
    container();
    // Three ways a callback can take bodies out, each with both sides listening.
    GameObject& destroyed = ball({-1.5f, 2}, 0.25f, "Destroyed");
    destroyed.addComponent<ContactLog>().then = [this](ContactLog& self, const Contact&) {
        t->destroy(self.gameObject());
    };
    GameObject& hidden = ball({0, 2}, 0.25f, "Hidden");
    hidden.addComponent<ContactLog>().then = [](ContactLog& self, const Contact&) {
        self.gameObject().setActive(false); // takes the body out at once
    };
    GameObject& killer = ball({1.5f, 2}, 0.25f, "Killer");
    GameObject& victim = ball({1.5f, 3}, 0.25f, "Victim");
    victim.addComponent<ContactLog>(); // hears of it too, and is gone at the end of the frame
    killer.addComponent<ContactLog>().then = [this](ContactLog&, const Contact& c) {
        if (Rigidbody* other = c.otherBody) {
            other->setEnabled(false);
            t->destroy(other->gameObject());
        }
    };
    t.advance(2);
    EXPECT_EQ(t->find("Destroyed"), nullptr);
    EXPECT_EQ(t->find("Hidden"), nullptr);
    EXPECT_EQ(t->find("Victim"), nullptr);
    EXPECT_NE(t->find("Killer"), nullptr);
    EXPECT_FALSE(t.logHas("failed"));
    EXPECT_EQ(world->bodyCount(), 2u); // the killer and the container
}

TEST_F(PhysicsTest, AThrowingReceiverIsLoggedAndTheOthersStillHear) {
    container();
    GameObject& b = ball({0, 1});
    b.addComponent<ContactLog>().then = [](ContactLog&, const Contact&) {
        throw std::runtime_error("boom");
    };
    auto& second = b.addComponent<ContactLog>();
    t.advance(1);
    EXPECT_EQ(second.speeds.size(), 1u);
    EXPECT_TRUE(t.logHas("onContactBegin failed: boom"));
}

} // namespace physics_test
