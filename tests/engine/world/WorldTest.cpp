/*
 * Exercises the world side of the engine from the camera outwards: converting points between
 * window, canvas and world, finding the collider under a point, delivering touches, tweening
 * bodies and building the draw list. The fixture installs UI, physics and world input around one
 * camera, and the cases add balls whose collider and sprite have the same size. Points go through
 * the camera's own conversions before they are picked or tapped, so a wrong conversion also shows
 * up as a missed ball. With the camera at (0, 3) and size 5, a world unit is 192 canvas units and
 * the canvas centre is (540, 960).
 */
#include "engine/input/Input.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/CanvasMapping.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldDrawing.hpp"
#include "engine/world/WorldInput.hpp"
#include "engine/world/WorldText.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::world;
using engine::physics::CircleCollider;
using engine::physics::Rigidbody;
using engine::render::RectF;

// Counts the touches its object receives. Only a begin records the world point, so `lastWorld`
// still holds the start of the touch after it has ended.
class TouchLog : public ComponentOf<TouchLog>, public WorldTouchReceiver {
public:
    void onTouchBegin(const WorldTouch& touch) override {
        ++begins;
        lastWorld = touch.worldPoint;
    }
    void onTouchEnd(const WorldTouch&) override { ++ends; }
    int begins = 0;
    int ends = 0;
    Vec2 lastWorld;
};

class WorldTest : public testkit::EngineTest {
protected:
    // Gravity is off so that balls stay where a case puts them while frames run; otherwise a tap
    // computed from a ball's starting point could miss it.
    WorldTest() {
        engine::ui::installUi(engine());
        physics::PhysicsWorld::install(engine()).setGravity({0, 0});
        WorldInput::install(engine());
        GameObject& o = engine().createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().localPosition = {0, 3, -10};
        camera = &o.addComponent<Camera>();
    }

    // A square sprite of side 2 * radius with corners rounded by the radius is a circle, so the
    // drawn ball and its collider cover the same area. The default radius 0.25 draws 96 canvas
    // units across.
    GameObject& ball(const std::string& name, Vec2 at, float radius = 0.25f) {
        GameObject& o = engine().createObject(name);
        o.transform().localPosition = {at.x, at.y, 0};
        o.addComponent<Rigidbody>();
        o.addComponent<CircleCollider>().radius = radius;
        auto& sprite = o.addComponent<SpriteRenderer>();
        sprite.size = {2 * radius, 2 * radius};
        sprite.cornerRadius = radius;
        return o;
    }

    input::Input& input() { return *engine().services().get<input::Input>(); }
    // Down and up are each followed by a step, so they are handled in separate frames and both
    // have been delivered when this returns.
    void tap(Vec2 canvasPoint) {
        input().push(input::PointerDown{canvasPoint});
        t.step();
        input().push(input::PointerUp{canvasPoint});
        t.step();
    }

    Camera* camera = nullptr;
};

TEST_F(WorldTest, ScreenAndWorldMeetTheSameWayOnEveryWindow) {
    // Size 5 around (0, 3): the canvas shows y from -2 to 8 and x from -2.8125 to 2.8125.
    struct Case {
        int w, h;
        Vec2 topLeftPixel;
        Vec2 bottomRightPixel;
    } cases[] = {
        {540, 960, {0, 0}, {540, 960}},
        {1080, 1920, {0, 0}, {1080, 1920}},
        {1280, 720, {437, 0}, {437 + 405, 720}}, // 9:16 in the middle of a landscape window
    };
    // In the landscape window a 9:16 canvas 720 high is 405 wide and starts at (1280 - 405) / 2 =
    // 437.5, taken as the whole pixel 437.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 topLeft = camera->screenToWorld(c.topLeftPixel, c.w, c.h);
        const Vec2 bottomRight = camera->screenToWorld(c.bottomRightPixel, c.w, c.h);
        EXPECT_NEAR(topLeft.x, -2.8125f, 1e-3f);
        EXPECT_NEAR(topLeft.y, 8, 1e-3f);
        EXPECT_NEAR(bottomRight.x, 2.8125f, 1e-3f);
        EXPECT_NEAR(bottomRight.y, -2, 1e-3f);
        const Vec2 centre = camera->worldToScreen({0, 3}, c.w, c.h);
        // The tolerance covers that dropped half pixel: 437 + 202.5 = 639.5, where half the window
        // is 640.
        EXPECT_NEAR(centre.x, c.w / 2.0f, 0.6f);
        EXPECT_NEAR(centre.y, c.h / 2.0f, 0.6f);
        for (Vec2 world : {Vec2{1.3f, -0.7f}, Vec2{-2, 7.5f}}) {
            const Vec2 back =
                camera->screenToWorld(camera->worldToScreen(world, c.w, c.h), c.w, c.h);
            EXPECT_NEAR(back.x, world.x, 1e-4f);
            EXPECT_NEAR(back.y, world.y, 1e-4f);
        }
    }
    // The camera's size zooms; a broken size does not divide by zero.
    camera->orthographicSize = 2.5f;
    // Half the size shows half the height: the top edge is 3 + 2.5 = 5.5, down from 8.
    EXPECT_NEAR(camera->canvasToWorld({0, 0}).y, 5.5f, 1e-4f);
    camera->orthographicSize = 0;
    EXPECT_TRUE(std::isfinite(camera->canvasToWorld({0, 0}).x));
}

TEST_F(WorldTest, ARayThroughABallsScreenPointHitsItAndBesideItNothing) {
    GameObject& a = ball("A", {1, 2});
    ball("B", {-1, 2});
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(w);
        // pick() takes canvas points while worldToScreen() gives window pixels, so the mapping
        // must be made for the same window size.
        const auto mapping = render::CanvasMapping::letterbox(w, h);
        const Vec2 onA = camera->worldToScreen({1, 2}, w, h);
        // 0.4 from the ball's centre, outside its radius of 0.25 and far from B.
        const Vec2 beside = camera->worldToScreen({1.4f, 2}, w, h);
        EXPECT_EQ(WorldInput::pick(engine(), mapping.toCanvas(onA)),
                  a.getComponent<CircleCollider>());
        EXPECT_EQ(WorldInput::pick(engine(), mapping.toCanvas(beside)), nullptr);
    }
}

TEST_F(WorldTest, ATouchGoesToTheBallUnderItUnlessTheCanvasTakesIt) {
    GameObject& a = ball("A", {1, 2});
    auto& log = a.addComponent<TouchLog>();
    // One unit right of and one below the camera's centre: (540 + 192, 960 + 192) = (732, 1152).
    const Vec2 onA = camera->worldToCanvas({1, 2});
    tap(onA);
    EXPECT_EQ(log.begins, 1);
    EXPECT_EQ(log.ends, 1);
    EXPECT_NEAR(log.lastWorld.x, 1, 1e-3f);
    tap(camera->worldToCanvas({0, 2})); // beside it
    EXPECT_EQ(log.begins, 1);

    // A canvas panel over the ball keeps the touch; one that takes no hits lets it through.
    GameObject& canvas = ui::createCanvas(engine(), "Canvas");
    GameObject& panel = ui::createUiObject(engine(), "Panel", canvas);
    // Anchored to the canvas's top left corner, where offsets count upwards, hence the negated y.
    // The panel spans 682 to 782 by 1102 to 1202, with the ball's point in its middle.
    ui::shape(panel).at({0, 1}, {onA.x - 50, -(onA.y - 50)}, {100, 100});
    auto& image = panel.addComponent<ui::Image>();
    tap(onA);
    EXPECT_EQ(log.begins, 1);
    image.raycastTarget = false;
    tap(onA);
    EXPECT_EQ(log.begins, 2);

    // What cannot be touched: a disabled collider.
    a.getComponent<CircleCollider>()->setEnabled(false);
    // The panel still lets touches through here, so the disabled collider alone keeps the count at
    // 2.
    tap(onA);
    EXPECT_EQ(log.begins, 2);
}

TEST_F(WorldTest, TweensMoveTurnAndGrowBodiesThroughTheirTransforms) {
    auto& tweens = tween::install(engine());
    GameObject& a = ball("A", {0, 2});
    a.getComponent<Rigidbody>()->setKinematic(true);
    tweens.move(a, {2, 4, 0}, 0.5);
    tweens.rotate(a, 90, 0.5);
    tweens.scale(a, Vec3{2, 2, 1}, 0.5);
    // Runs past the tweens' 0.5 seconds, so all three have reached their end values.
    t.advance(0.6);
    t.step(); // the physics stage of the next frame takes the tween's last pose
    EXPECT_NEAR(a.getComponent<Rigidbody>()->position().x, 2, 1e-4f);
    EXPECT_NEAR(a.getComponent<CircleCollider>()->worldRadius(), 0.5f, 1e-4f);
    auto* collider = a.getComponent<CircleCollider>();
    // 0.45 from the new centre (2, 4): inside the grown radius 0.25 * 2 = 0.5 but outside the
    // original one, so a hit needs both the move and the scale.
    EXPECT_EQ(WorldInput::pick(engine(), camera->worldToCanvas({2.45f, 4})), collider);
    EXPECT_EQ(WorldInput::pick(engine(), camera->worldToCanvas({0, 2})), nullptr);
    EXPECT_FLOAT_EQ(a.transform().localRotation, 90);
}

TEST_F(WorldTest, TheWorldDrawsUnderTheCanvasInSortingOrderThenDepth) {
    GameObject& back = ball("Back", {0, 3});
    // The camera looks from z = -10, so a larger z is farther away and is drawn earlier within the
    // same sorting order.
    back.transform().localPosition.z = 1;
    back.getComponent<SpriteRenderer>()->sprite = "back";
    GameObject& front = ball("Front", {0, 3});
    front.transform().localPosition.z = -1;
    front.getComponent<SpriteRenderer>()->sprite = "front";
    GameObject& top = ball("Top", {0.5f, 3});
    top.getComponent<SpriteRenderer>()->sprite = "top";
    top.getComponent<SpriteRenderer>()->sortingOrder = 1;
    // The deepest of the balls, yet drawn last of them, because sorting order is compared before
    // depth.
    top.transform().localPosition.z = 5;
    top.transform().localRotation = 30;
    top.transform().localScale = {-2, 1, 1};
    auto& label = top.addComponent<WorldText>();
    label.text = "7";
    label.sortingOrder = 2;
    GameObject& away = ball("Away", {40, 3}); // off the canvas: left out
    away.getComponent<SpriteRenderer>()->sprite = "away";

    render::DrawList list;
    WorldDrawing::collect(engine(), list);
    ASSERT_EQ(list.size(), 5u); // background, three balls, one text
    EXPECT_EQ(list.commands()[0].layer, render::layers::kWorld - 1);
    std::vector<std::string> order;
    for (std::size_t i = 1; i < 4; ++i) {
        const auto& c = list.commands()[i];
        EXPECT_EQ(c.layer, render::layers::kWorld);
        order.push_back(std::get<render::ImageDraw>(c.what).sprite);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front", "top"}));
    const auto& turned = list.commands()[3];
    // 0.5 world units a side at 192 canvas units each, twice as wide, mirrored, turned clockwise
    // on screen.
    EXPECT_NEAR(turned.rect.w, 192, 1e-3f);
    // Only x is scaled, so the height stays 0.5 * 192 = 96. The negative x scale turns up as
    // flipX, not as a negative width.
    EXPECT_NEAR(turned.rect.h, 96, 1e-3f);
    EXPECT_NEAR(turned.rect.centre().x, 540 + 96, 1e-3f);
    EXPECT_NEAR(turned.rect.centre().y, 960, 1e-3f);
    EXPECT_FLOAT_EQ(turned.rotation, -30);
    EXPECT_TRUE(std::get<render::ImageDraw>(turned.what).flipX);
    const auto& text = std::get<render::TextDraw>(list.commands()[4].what);
    // The label sets no size, so 0.4 world units is the default, giving 76.8 canvas units.
    EXPECT_NEAR(text.fontSize, 0.4f * 192, 1e-3f);

    auto rect = WorldDrawing::screenRect(front);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->w, 96, 1e-3f);
    // x = 40 lies near 540 + 40 * 192 = 8220. screenRect() still answers for an object that
    // collect() leaves out.
    EXPECT_GT(WorldDrawing::screenRect(away)->x, 1080); // where it is, off the canvas
    // Without an active camera the list stays empty; even the background command is missing.
    camera->gameObject().setActive(false);
    render::DrawList none;
    WorldDrawing::collect(engine(), none);
    EXPECT_TRUE(none.empty());
}

} // namespace
