/*
 * Builds a physics playground in code: an open-topped box, sixty balls falling into it, a label
 * that follows one of them, and a canvas with a counter and a button. After the build, small
 * components run it through engine callbacks: touches, contacts, delayed calls by name and
 * per-frame updates. BurstOnTouch sits on every ball and so doubles as the mark of one: both the
 * counter and the limit on new balls count objects that carry it. Tweens are looked up at each
 * use, and the steps that need them are skipped when the service is absent.
 */
#include "app/WorldGalleryScene.hpp"

#include "engine/Engine.hpp"
#include "engine/WorldPose.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/ContactReceiver.hpp"
#include "engine/physics/EdgeCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleEmitter.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"
#include "engine/world/WorldTouch.hpp"

#include <array>
#include <memory>
#include <string>

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace engine::world;
using namespace engine::physics;

constexpr float kHalfWidth = 2.5f; // inside of the container
constexpr float kWallHeight = 6.5f;
constexpr float kBallSize = 0.47f; // scale of a ball of diameter 1
constexpr int kBalls = 60;

// Must hold exactly kBalls entries: a shorter list still compiles, but leaves null pointers at the
// end, which buildBall would assign to a string.
const std::array<const char*, kBalls> kIcons = {
    "🐶",    "🐱", "🦊", "🐻", "🐼",    "🐨", "🐯",    "🦁", "🐮",    "🐷",    "🐸", "🐵", "🐔", "🐧", "🐦",
    "🦉", "🐴", "🦄", "🐝", "🦋", "🐢", "🐙",    "🐬",    "🐳",    "🦀", "🍎", "🍐", "🍊", "🍋", "🍌",
    "🍉",    "🍇", "🍓",    "🍒", "🍑",    "🍍", "🥝", "🥑", "🥕", "🌽",    "🍕", "🍔", "🍩", "🍪", "🎂",
    "⚽",    "🏀", "🎾",    "🎲", "🎸",    "🚀", "🚗",    "⛵",    "🌍",    "🌙",    "⭐", "🌈", "🔥", "💎", "🎈"};

const std::array<std::uint32_t, 8> kRims = {0xFF5C8A, 0xFFC83D, 0x2EC4B6, 0x7B61FF,
                                            0xFF8A3D, 0x3DA5FF, 0x8BD346, 0xF25F5C};

// Bursts its ball into particles of the ball's colour when a finger touches it.
class BurstOnTouch : public engine::ComponentOf<BurstOnTouch>, public WorldTouchReceiver {
public:
    Color color;
    // The pose is read first and the ball destroyed last, because the burst takes its place and
    // colour from the ball. The burst is an object of its own, not a child, so it outlives the
    // ball.
    void onTouchBegin(const WorldTouch&) override {
        const engine::WorldPose pose = engine::WorldPose::of(gameObject());
        GameObject& burst = engine().createObject("Burst");
        // At z -1 the particles lie between the balls at z 0 and the camera at z -10.
        burst.transform().localPosition = {pose.position.x, pose.position.y, -1};
        // Inactive while the emitter's fields are filled in; it is switched on only once they are
        // all set.
        burst.setActive(false);
        auto& e = burst.addComponent<ParticleEmitter>();
        e.burst = 48;
        e.lifetime = 0.8f;
        e.lifetimeJitter = 0.4f;
        e.speed = 3.4f;
        e.speedJitter = 0.7f;
        e.gravity = {0, -5};
        e.drag = 1.5f;
        e.radius = 0.15f;
        e.startSize = 0.22f;
        e.endSize = 0.04f;
        e.startColor = color;
        e.endColor = Color::white().withAlpha(0);
        e.sortingOrder = 10;
        // Nothing else keeps track of the burst, so it has to remove itself.
        e.destroyWhenDone = true;
        burst.setActive(true);
        engine().destroy(gameObject());
    }
};

// Grows its object's scale a step at a time; the collider grows with the scale.
class GrowInSteps : public engine::ComponentOf<GrowInSteps> {
public:
    static void declareOperations(engine::OperationTable& table) {
        // invoke() finds the method by this string, so the name here and in the calls below must
        // stay the same.
        table.add("Grow", &GrowInSteps::grow);
    }
    int stepsLeft = 3;
    void start() override { invoke("Grow", 3.0); }
    void grow() {
        // Tested before it is lowered: 3, 2 and 1 grow the ball, and 0 ends the chain because no
        // further call is queued. Growth thus comes 3, 4.5 and 6 seconds after the start, and the
        // call at 7.5 does nothing.
        if (stepsLeft-- <= 0) {
            return;
        }
        // Each target builds on the current scale: 0.47 goes to 0.63, 0.79 and 0.95. The 0.4
        // second tween must be shorter than the 1.5 second gap, or the next step would start from
        // a half-grown scale.
        const float to = gameObject().transform().localScale.x + 0.16f;
        if (auto* tweens = engine().services().get<engine::tween::Tweens>()) {
            tweens->scale(gameObject(), Vec3{to, to, 1}, 0.4).ease(engine::tween::Ease::OutBack);
        }
        invoke("Grow", 1.5);
    }
};

// Turns its ball upright with a tween a moment after each hard contact.
class UprightAfterContact : public engine::ComponentOf<UprightAfterContact>,
                            public ContactReceiver {
public:
    static void declareOperations(engine::OperationTable& table) {
        table.add("TurnUpright", &UprightAfterContact::turnUpright);
    }
    void onContactBegin(const Contact& contact) override {
        // Slow touches, such as balls settling in the pile, don't count as hard.
        if (contact.relativeSpeed > 2) {
            invoke("TurnUpright", 0.5);
        }
    }
    void turnUpright() {
        if (auto* tweens = engine().services().get<engine::tween::Tweens>()) {
            const float now = gameObject().transform().localRotation;
            // The shortest way round to upright.
            const float to = now - 360.0f * std::round(now / 360.0f);
            // Whole turns are taken off, so the ball looks the same but its angle now lies within
            // 180 degrees of zero. An angle of 270 becomes -90 and 350 becomes -10; without this
            // the tween to 0 would unwind every turn the ball has made.
            gameObject().transform().localRotation = to;
            tweens->rotate(gameObject(), 0, 1.0).ease(engine::tween::Ease::InSine);
        }
    }
};

// Keeps its object a little above another one, upright.
class FloatAbove : public engine::ComponentOf<FloatAbove> {
public:
    engine::Ref<GameObject> target;
    float height = 0.55f;
    void update() override {
        if (GameObject* o = target.get()) {
            const Vec2 at = engine::WorldPose::of(*o).position;
            // The label has no parent, so its local position is its world position. Copying only
            // the ball's position, rather than being its child, keeps the ball's rotation and
            // scale out of the text.
            gameObject().transform().localPosition = {at.x, at.y + height, -2};
        } else {
            // The target is gone, for instance burst by a touch, so the label hides.
            gameObject().setActive(false);
        }
    }
};

// Shows how many balls are in the world.
class BallCounter : public engine::ComponentOf<BallCounter> {
public:
    engine::Ref<engine::ui::Text> label;
    void update() override {
        const std::size_t count = engine().findObjectsOfType<BurstOnTouch>().size();
        // The text is rewritten only when the number changes. While the label is missing, shown_
        // keeps its old value, so the change is not lost.
        if (count != shown_ && label) {
            shown_ = count;
            label->text = std::to_string(count) + (count == 1 ? " ball" : " balls");
        }
    }

private:
    // The largest value, which no real count reaches, so the first update writes the text even for
    // zero balls.
    std::size_t shown_ = static_cast<std::size_t>(-1);
};

SpriteRenderer& block(GameObject& o, Vec2 size, Color color, float radius) {
    auto& sprite = o.addComponent<SpriteRenderer>();
    sprite.size = size;
    sprite.color = color;
    sprite.cornerRadius = radius;
    return sprite;
}

void buildContainer(engine::Engine& e) {
    GameObject& box = e.createObject("Container");
    auto& edge = box.addComponent<EdgeCollider>();
    // One open line: down the left wall, along the floor at y 0 and up the right wall. The top
    // stays open for the balls. Only this line collides; the blocks below are just the picture of
    // it.
    edge.points = {
        {-kHalfWidth, kWallHeight}, {-kHalfWidth, 0}, {kHalfWidth, 0}, {kHalfWidth, kWallHeight}};
    const Color glass = Color::hex(0xFFFFFF, 0.07f);
    const Color rim = Color::hex(0xB9C6FF);
    GameObject& back = e.createObject("Glass", &box);
    back.transform().localPosition = {0, kWallHeight / 2, 5};
    block(back, {2 * kHalfWidth, kWallHeight}, glass, 0.1f);
    // The drawn rim lies wholly outside the collision line. The floor spans y -0.14 to 0, and the
    // walls begin at x 2.5 and run from y -0.14 up to 6.5, so balls appear to rest on its inner
    // face.
    const float t = 0.14f;
    GameObject& floor = e.createObject("Floor", &box);
    floor.transform().localPosition = {0, -t / 2, 1};
    block(floor, {2 * kHalfWidth + 2 * t, t}, rim, t / 2);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& wall = e.createObject(side < 0 ? "LeftWall" : "RightWall", &box);
        wall.transform().localPosition = {side * (kHalfWidth + t / 2), kWallHeight / 2 - t / 2, 1};
        block(wall, {t, kWallHeight + t}, rim, t / 2);
    }
}

GameObject& buildBall(engine::Engine& e, int index, Vec2 at) {
    GameObject& ball = e.createObject("Ball" + std::to_string(index));
    ball.transform().localPosition = {at.x, at.y, 0};
    // Each ball takes its x and then its angle from the shared random source, so an added or
    // removed draw changes the layout of all later balls.
    ball.transform().localRotation = e.random().range(-40.0f, 40.0f);
    ball.transform().localScale = {kBallSize, kBallSize, 1};
    auto& body = ball.addComponent<Rigidbody>();
    body.mass = 1;
    body.angularDrag = 0.5f;
    auto& collider = ball.addComponent<CircleCollider>();
    // Sizes here are for a ball of diameter 1, and the object's scale shrinks them: 0.5 becomes
    // 0.235 in the world.
    collider.radius = 0.5f;
    collider.friction = 0.3f;
    const Color rim = Color::hex(kRims[static_cast<std::size_t>(index) % kRims.size()]);
    block(ball, {1, 1}, rim, 0.5f);
    GameObject& face = e.createObject("Face", &ball);
    // Smaller than the coloured disc by 0.08 on each side, which leaves that disc showing as a
    // ring. A corner radius of half the size makes the square a circle.
    block(face, {0.84f, 0.84f}, Color::hex(0xFFF8EE), 0.42f);
    GameObject& icon = e.createObject("Icon", &ball);
    auto& text = icon.addComponent<WorldText>();
    text.text = kIcons[static_cast<std::size_t>(index) % kIcons.size()];
    text.fontSize = 0.5f;
    text.size = {1, 1};
    ball.addComponent<BurstOnTouch>().color = rim;
    return ball;
}

// Ten more balls from above, while there is room for them.
void dropMore(engine::Engine& e, int& next) {
    // Ten or none: at 80 balls a press fills up to 90, at 81 it does nothing. Burst balls no
    // longer count, so they make room.
    if (e.findObjectsOfType<BurstOnTouch>().size() + 10 > 90) {
        return;
    }
    // The number runs on across presses, so names don't repeat; icons and rims wrap round, ball 60
    // taking icon 0 and rim 4.
    for (int i = 0; i < 10; ++i, ++next) {
        buildBall(e, next, {e.random().range(-2.0f, 2.0f), 9.5f + 0.45f * static_cast<float>(i)});
    }
}

void buildCanvas(engine::Engine& e) {
    using namespace engine::ui;
    GameObject& canvas = createCanvas(e, "Canvas");
    GameObject& header = createUiObject(e, "Header", canvas);
    shape(header).topBand(190, 30).size(-80, 190);
    auto& panel = header.addComponent<Image>(Color::hex(0x2B1B5A, 0.92f));
    panel.cornerRadius = 40;
    GameObject& title = createUiObject(e, "Title", header);
    stretch(title, {40, 20, 40, 80});
    auto& titleText = title.addComponent<Text>("World gallery", 64);
    titleText.color = Color::white();
    titleText.bold = true;
    titleText.raycastTarget = false;
    GameObject& hint = createUiObject(e, "Hint", header);
    stretch(hint, {40, 110, 40, 20});
    auto& hintText = hint.addComponent<Text>("Tap a ball to burst it", 40);
    hintText.color = Color::hex(0xFFC83D);
    hintText.raycastTarget = false;

    GameObject& footer = createUiObject(e, "Footer", canvas);
    shape(footer).bottomBand(150, 20).size(-80, 150);
    footer.addComponent<Image>(Color::hex(0x2B1B5A, 0.92f)).cornerRadius = 40;
    GameObject& count = createUiObject(e, "BallCount", footer);
    // Left empty here, since BallCounter fills it in.
    stretch(count, {50, 0, 520, 0});
    auto& countText = count.addComponent<Text>("", 48);
    countText.color = Color::white();
    countText.alignment = TextAlignment::MiddleLeft;
    countText.raycastTarget = false;
    footer.addComponent<BallCounter>().label = countText;
    GameObject& drop = createUiObject(e, "DropButton", footer);
    shape(drop).at({1, 0.5f}, {-40, 0}, {420, 106}).pivot({1, 0.5f});
    drop.addComponent<Image>(Color::hex(0xFFC83D)).cornerRadius = 53;
    // Shared with the listener, because the counter must outlive this function and keep its value
    // between presses. It starts after the last ball of the opening drop, number 59.
    auto next = std::make_shared<int>(kBalls);
    engine::Engine* engine = &e;
    auto& button = drop.addComponent<Button>();
    button.scaleOnPress = true;
    button.addListener([engine, next] { dropMore(*engine, *next); });
    GameObject& caption = createUiObject(e, "DropLabel", drop);
    stretch(caption);
    auto& captionText = caption.addComponent<Text>("Drop 10 more", 44);
    captionText.color = Color::hex(0x2B1B5A);
    captionText.bold = true;
    // The caption covers the button, so it must let touches through to it.
    captionText.raycastTarget = false;
}

} // namespace

void buildWorldGalleryScene(engine::Engine& e) {
    // Installed before the container and balls add their colliders and bodies.
    PhysicsWorld::install(e).setGravity({0, -9.81f});
    GameObject& cameraObject = e.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().localPosition = {0, 3.8f, -10};
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = 4.9f;
    camera.backgroundColor = Color::hex(0x1B2440);

    buildContainer(e);
    GameObject* labelled = nullptr;
    for (int i = 0; i < kBalls; ++i) {
        // Rows of three, a little apart, falling in one after another.
        const float x = e.random().range(-2.0f, 2.0f);
        // All start above the walls' top at 6.5, from y 7.5 for the first to 34.05 for the last.
        // With x within 2 and a radius of 0.235, they stay inside the walls at 2.5.
        GameObject& ball = buildBall(e, i, {x, 7.5f + 0.45f * static_cast<float>(i)});
        if (i == 10) {
            ball.setName("GrowingBall");
            ball.addComponent<GrowInSteps>();
        } else if (i == 20) {
            ball.setName("UprightBall");
            // Replaces the random angle from buildBall, so this ball has a clear tilt to recover
            // from.
            ball.transform().localRotation = 150;
            ball.addComponent<UprightAfterContact>();
        } else if (i == 33) {
            ball.setName("LabelledBall");
            labelled = &ball;
        }
    }
    GameObject& label = e.createObject("BallLabel");
    auto& text = label.addComponent<WorldText>();
    text.text = "Tap me!";
    text.fontSize = 0.3f;
    text.bold = true;
    text.color = Color::white();
    text.outline = Color::hex(0x2B1B5A);
    text.sortingOrder = 5;
    // Set by the loop above, as 33 is below kBalls; with fewer balls it would be null and the
    // label would hide itself.
    label.addComponent<FloatAbove>().target = labelled;

    buildCanvas(e);
}

} // namespace app
