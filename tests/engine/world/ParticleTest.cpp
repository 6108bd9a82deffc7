/*
 * Runs particle emitters in a test engine and checks them through their own counters and the draw
 * commands they lead to. Each case sets up an emitter through the fixture, lets game time pass and
 * compares counts, sizes or positions. The camera is centred on the emitters, so they sit at
 * canvas point (540, 960), with 192 canvas units to a world unit.
 */
#include "engine/render/DrawList.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleEmitter.hpp"
#include "engine/world/WorldDrawing.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::world;

class ParticleTest : public testkit::EngineTest {
protected:
    // A clearing camera would add a background command, and drawn() must hold particles only.
    ParticleTest() {
        engine().createObject("Camera").addComponent<Camera>().clearBackground = false;
    }

    // The object is inactive until `set` has run, so emission starts with the finished settings; a
    // burst is already counted on return.
    ParticleEmitter& emitter(const std::function<void(ParticleEmitter&)>& set) {
        GameObject& o = engine().createObject("Effect");
        o.setActive(false);
        auto& e = o.addComponent<ParticleEmitter>();
        set(e);
        o.setActive(true);
        return e;
    }

    std::vector<render::DrawCommand> drawn() {
        render::DrawList list;
        WorldDrawing::collect(engine(), list);
        return list.commands();
    }
};

TEST_F(ParticleTest, ABurstFliesFallsShrinksAndIsGoneWithItsObject) {
    auto& e = emitter([](ParticleEmitter& setup) {
        setup.burst = 30;
        setup.lifetime = 0.5f;
        setup.speed = 4;
        setup.gravity = {0, -20};
        setup.startSize = 0.3f;
        setup.endSize = 0.1f;
        setup.destroyWhenDone = true;
    });
    Ref<GameObject> object = &e.gameObject();
    EXPECT_EQ(e.particleCount(), 30u);
    t.step(15); // a quarter second: spread out, smaller, lower on average
    auto commands = drawn();
    ASSERT_EQ(commands.size(), 30u);
    float ySum = 0;
    for (const auto& c : commands) {
        EXPECT_NEAR(c.rect.w, (0.3f - 0.2f * 0.5f) * 192, 2); // half its life
        ySum += c.rect.centre().y;
    }
    EXPECT_GT(ySum / 30, 960); // more down than up: gravity wins over a quarter second
    // 31 steps in all, one more than 0.5 seconds takes at 60 a second. `e` dies with its object,
    // so only the Ref may be asked afterwards.
    t.step(16);
    EXPECT_FALSE(object); // all gone, and the object with them
}

TEST_F(ParticleTest, ARateEmitsOverItsDurationAndLoopsWhenAsked) {
    auto& once = emitter([](ParticleEmitter& setup) {
        setup.rate = 40;
        setup.duration = 0.5f;
        setup.lifetime = 10;
    });
    t.advance(1);
    EXPECT_NEAR(static_cast<int>(once.particleCount()), 20, 1);
    EXPECT_FALSE(once.playing());

    auto& looping = emitter([](ParticleEmitter& setup) {
        setup.burst = 5;
        setup.duration = 0.25f;
        setup.loop = true;
        setup.lifetime = 10;
        setup.maxParticles = 18;
    });
    // Bursts fall at 0, 0.25 and 0.5 seconds: 3 * 5 = 15. The next, at 0.75, would make 20 and
    // meets the limit of 18.
    t.advance(0.55);
    EXPECT_EQ(looping.particleCount(), 15u); // a burst at the start and at each loop
    t.advance(1);
    EXPECT_EQ(looping.particleCount(), 18u); // never more than allowed
    looping.stop();
    looping.clear();
    t.step();
    EXPECT_FALSE(looping.alive());
}

TEST_F(ParticleTest, AConeSendsParticlesItsWayOnly) {
    auto& e = emitter([](ParticleEmitter& setup) {
        setup.burst = 50;
        setup.direction = 0;
        setup.cone = 30;
        setup.speed = 2;
    });
    t.step(10);
    // Ten steps at speed 2 carry a particle a third of a world unit, 64 canvas units; the cone's
    // 30 degrees are 15 to either side.
    for (const auto& c : drawn()) {
        const Vec2 d = c.rect.centre() - Vec2{540, 960};
        EXPECT_GT(d.x, 0);
        EXPECT_LT(std::abs(d.y), d.x * 0.27f + 1); // tan 15 degrees
    }
    EXPECT_EQ(e.particleCount(), 50u);
}

} // namespace
