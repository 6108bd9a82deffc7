#pragma once

#include "engine/Engine.hpp"
#include "engine/math/Vec2.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class b2World;

namespace engine::physics {

class Collider;
class ContactRecorder;
class Rigidbody;

struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};
    double fixedStep = 1.0 / 60; // seconds of game time per step
    int maxStepsPerFrame = 5;    // a slow frame drops the rest rather than falling further behind
    int velocityIterations = 8;
    int positionIterations = 3;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The simulation of the scene's bodies (Box2D), a service and the physics stage of the frame. It
// advances in fixed steps of game time (an accumulator carries the rest to the next frame), so it
// runs the same way in a window and headless, and stops while time is scaled to 0. Each step: the
// fields and moved transforms go into the bodies, the world steps, the moved bodies go back into
// their transforms, then contacts are reported. Settings belong to the scene that set them: a scene
// that sets none starts from the settings the world was installed with.
class PhysicsWorld final : public FrameStage {
public:
    explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Puts a world into the engine's services and physics stage, once; returns it.
    static PhysicsWorld& install(Engine& engine, PhysicsSettings settings = {});
    static PhysicsWorld* of(const Engine& engine);

    void run(Engine& engine) override;
    // One fixed step, whatever the clock says.
    void step();

    const PhysicsSettings& settings() const { return settings_; }
    void setGravity(Vec2 gravity);
    void setFixedStep(double seconds);
    long steps() const { return steps_; }
    double simulatedTime() const { return static_cast<double>(steps_) * settings_.fixedStep; }

    // The collider under a world point (the nearest to the viewer where several overlap, that is
    // the lowest z), or null. Disabled colliders are not found.
    Collider* overlapPoint(Vec2 worldPoint);
    // The first collider along a ray, within maxDistance.
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float maxDistance);

    std::size_t bodyCount() const;
    b2World& box2d() { return *world_; }

private:
    friend class Rigidbody;
    friend class Collider;
    void attach(Rigidbody& body);
    void detach(Rigidbody& body);
    void attach(Collider& collider);
    void detach(Collider& collider);
    void updateShapes(Collider& collider);
    void syncIn();
    void syncOut();
    void reportContacts();
    void prune();

    Engine& engine_;
    PhysicsSettings settings_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> contacts_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    PhysicsSettings defaults_;
    std::string settingsScene_; // the scene the settings were made for
    double accumulator_ = 0;
    long steps_ = 0;
    bool warnedBacklog_ = false;
};

} // namespace engine::physics
