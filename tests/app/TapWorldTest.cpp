// The driver taps world objects only where a finger could reach them.
#include "app/ScriptDriver.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldInput.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// Counts the touches that really arrive, so a test can tell a delivered tap from a script that
// merely reported no failure.
class Touches : public ComponentOf<Touches>, public world::WorldTouchReceiver {
public:
    void onTouchBegin(const world::WorldTouch&) override { ++count; }
    int count = 0;
};

class TapWorldTest : public testkit::EngineTest {
protected:
    TapWorldTest() {
        ui::installUi(engine());
        // Without gravity, nothing pulls the discs from their places while a script runs its
        // frames.
        physics::PhysicsWorld::install(engine()).setGravity({0, 0});
        world::WorldInput::install(engine());
        engine().createObject("Camera").addComponent<world::Camera>();
    }

    GameObject& disc(const std::string& name, Vec3 at) {
        GameObject& o = engine().createObject(name);
        o.transform().localPosition = at;
        o.addComponent<physics::CircleCollider>().radius = 0.5f;
        auto& sprite = o.addComponent<world::SpriteRenderer>();
        sprite.cornerRadius = 0.5f;
        o.addComponent<Touches>();
        return o;
    }

    // The failure, or "" when the script ran through.
    std::string run(const std::string& script) {
        // The callback for shots is left empty, as the scripts here contain no `shot` line.
        app::ScriptDriver driver(engine(), app::DriverScript::parse(script), {});
        while (driver.beforeFrame()) {
            t.step();
        }
        return driver.failure();
    }
};

TEST_F(TapWorldTest, TapsWhatAFingerCouldReachAndNamesWhatIsInTheWay) {
    GameObject& ball = disc("Ball", {1, 1, 0});
    EXPECT_EQ(run("tap-world Ball\n"), "");
    EXPECT_EQ(ball.getComponent<Touches>()->count, 1);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
        const char* failure;
    };
    // Its middle is 0.2 from the ball's and its radius is 0.5, so it lies over the point that is
    // tapped. It stays inactive until its case begins.
    GameObject& front = disc("Front", {1.2f, 1, -1}); // nearer the viewer, over its middle
    front.setActive(false);
    GameObject& canvas = ui::createCanvas(engine(), "Canvas");
    GameObject& panel = ui::createUiObject(engine(), "Panel", canvas);
    const Vec2 centre = world::Camera::main(engine())->worldToCanvas({1, 1});
    // Offsets run from the canvas's top left corner with y upwards, hence the minus sign. For a
    // centre of (300, 500) the corner is at (260, -460), and the 80 by 80 panel has the ball's
    // middle at its own.
    ui::shape(panel).at({0, 1}, {centre.x - 40, -(centre.y - 40)}, {80, 80});
    panel.addComponent<ui::Image>();
    panel.setActive(false);
    auto* collider = ball.getComponent<physics::CircleCollider>();
    const Case cases[] = {
        {"a ball in front", [&] { front.setActive(true); }, [&] { front.setActive(false); },
         "covered by Front"},
        {"a canvas panel", [&] { panel.setActive(true); }, [&] { panel.setActive(false); },
         "covered by Panel"},
        {"a disabled collider", [&] { collider->setEnabled(false); },
         [&] { collider->setEnabled(true); }, "nothing there takes a touch"},
        {"off the canvas", [&] { ball.transform().localPosition.x = 20; },
         [&] { ball.transform().localPosition.x = 1; }, "nothing there takes a touch"},
    };
    // Each case changes one thing and takes it back, so the next starts from a ball that can be
    // reached and its failure has a single cause.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // A tap that wrongly succeeds returns "", which does not contain the expected text, so it
        // fails here as well.
        EXPECT_NE(run("tap-world Ball\n").find(c.failure), std::string::npos);
        c.undo();
    }
    // Still 1 from the first tap: a refused tap must reach neither the ball nor what covers it.
    EXPECT_EQ(ball.getComponent<Touches>()->count, 1);
    EXPECT_EQ(front.getComponent<Touches>()->count, 0);
    EXPECT_NE(run("tap-world Nobody\n").find("no active object"), std::string::npos);
    // Shows that the cases left nothing behind and that the refusals came from their arrangements.
    EXPECT_EQ(run("tap-world Ball\n"), "");
    EXPECT_EQ(ball.getComponent<Touches>()->count, 2);
}

} // namespace
