/*
 * Sets up a physics world on the test's engine and offers the pieces its tests are built from: an
 * open container, a ball with a body and a collider, and a listener that records contacts. The
 * world is installed in SetUp, before a test body can add any bodies. The listener fills its lists
 * while the engine steps, and a test reads them afterwards.
 */
#pragma once

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/ContactReceiver.hpp"
#include "engine/physics/EdgeCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>
#include <vector>

namespace physics_test {

using namespace engine;
using namespace engine::physics;

// Remembers every contact its object hears of, and can act on one.
class ContactLog : public ComponentOf<ContactLog>, public ContactReceiver {
public:
    // Each call adds one entry to all three lists, so one index names the same contact in each. A
    // contact whose `other` is null still takes a slot.
    void onContactBegin(const Contact& contact) override {
        speeds.push_back(contact.relativeSpeed);
        approach.push_back(contact.approachSpeed);
        others.push_back(contact.other ? &contact.other->gameObject() : nullptr);
        // Comes last, with the contact already recorded, because the callback may throw or take
        // this object out.
        if (then) {
            then(*this, contact);
        }
    }
    std::vector<float> speeds;
    std::vector<float> approach;
    std::vector<GameObject*> others;
    std::function<void(ContactLog&, const Contact&)> then;
};

class PhysicsTest : public testkit::EngineTest {
protected:
    void SetUp() override { world = &PhysicsWorld::install(engine()); }

    // An open box: floor at y = 0 from x = -half to half, walls up to `height`.
    GameObject& container(float half = 2.5f, float height = 12) {
        GameObject& box = engine().createObject("Container");
        auto& edge = box.addComponent<EdgeCollider>();
        edge.points = {{-half, height}, {-half, 0}, {half, 0}, {half, height}};
        edge.refresh();
        return box;
    }

    GameObject& ball(Vec2 at, float radius = 0.25f, const std::string& name = "Ball") {
        GameObject& o = engine().createObject(name);
        o.transform().localPosition = {at.x, at.y, 0};
        o.addComponent<Rigidbody>();
        o.addComponent<CircleCollider>().radius = radius;
        return o;
    }

    PhysicsWorld* world = nullptr;
};

} // namespace physics_test
