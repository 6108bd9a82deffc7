/*
 * Shares one pointer between the canvas and the world's colliders. Each frame processPointer()
 * forwards the input to the UiSystem, then handles the world's part: a press looks for a collider
 * through touchable() and pick(), and touched_ holds it until the pointer lifts. deliver() carries
 * both the begin and the end to the receivers, so the end goes to the collider that was pressed,
 * not to what lies under the pointer by then.
 */
#include "engine/world/WorldInput.hpp"

#include "engine/CallEach.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/CanvasMapping.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Camera.hpp"

#include <memory>

namespace engine::world {

WorldInput& WorldInput::install(Engine& engine) {
    // The type of the registered handler shows whether this was done before, so repeated calls
    // return the same instance.
    if (auto* existing =
            dynamic_cast<WorldInput*>(engine.services().get<input::PointerHandler>())) {
        return *existing;
    }
    auto handler = std::make_shared<WorldInput>(engine);
    // Taken before the move, which leaves handler empty; the services then share ownership and
    // keep the object alive.
    WorldInput& installed = *handler;
    engine.services().set<input::PointerHandler>(std::move(handler));
    return installed;
}

physics::Collider* WorldInput::pick(Engine& engine, Vec2 canvasPoint) {
    const Camera* camera = Camera::main(engine);
    physics::PhysicsWorld* world = physics::PhysicsWorld::of(engine);
    if (!camera || !world) {
        return nullptr;
    }
    // An orthographic ray meets the plane of the world where the point is.
    return world->overlapPoint(camera->canvasToWorld(canvasPoint));
}

physics::Collider* WorldInput::touchable(Engine& engine, Vec2 canvasPoint) {
    // The right and bottom edges are exclusive: x = 1080 is already outside.
    if (canvasPoint.x < 0 || canvasPoint.y < 0 || canvasPoint.x >= render::kCanvasWidth ||
        canvasPoint.y >= render::kCanvasHeight) {
        return nullptr;
    }
    if (auto* ui = engine.services().get<ui::UiSystem>(); ui && ui->hitTest(canvasPoint)) {
        return nullptr;
    }
    return pick(engine, canvasPoint);
}

void WorldInput::processPointer(const input::Input& input) {
    if (auto* ui = engine_.services().get<ui::UiSystem>()) {
        ui->processPointer(input);
    }
    if (input.pointerPressedThisFrame()) {
        const Vec2 at = input.pressPosition();
        touched_ = nullptr;
        if (physics::Collider* hit = touchable(engine_, at)) {
            touched_ = hit;
            // Needs no null check: touchable() returns a collider only if pick() found a camera.
            const Camera* camera = Camera::main(engine_);
            deliver(*hit, {at, camera->canvasToWorld(at), hit}, true);
        }
    }
    // Also ends the touch when the pointer is up without a release reported this frame. Being
    // checked after the press, a tap that starts and ends within one frame gets both calls.
    if (touched_ && (input.pointerReleasedThisFrame() || !input.pointerDown())) {
        physics::Collider* collider = touched_.get();
        touched_ = nullptr;
        const Vec2 at =
            input.pointerReleasedThisFrame() ? input.releasePosition() : input.pointerPosition();
        const Camera* camera = Camera::main(engine_);
        // The main camera may have gone since the press; the end is still delivered, with a zero
        // world point.
        deliver(*collider, {at, camera ? camera->canvasToWorld(at) : Vec2{}, collider}, false);
    }
}

// Receivers on the collider's own object are called first, then those on its rigidbody's object.
// The comparison keeps a body on the same object from being told twice.
void WorldInput::deliver(physics::Collider& collider, const WorldTouch& touch, bool begin) {
    auto call = [&](const GameObject& object) {
        callEach<WorldTouchReceiver>(engine_.log(), object, begin ? "onTouchBegin" : "onTouchEnd",
                                     [&](WorldTouchReceiver& receiver) {
                                         if (begin) {
                                             receiver.onTouchBegin(touch);
                                         } else {
                                             receiver.onTouchEnd(touch);
                                         }
                                     });
    };
    const GameObject& object = collider.gameObject();
    physics::Rigidbody* body = collider.attachedRigidbody();
    call(object);
    if (body && &body->gameObject() != &object) {
        call(body->gameObject());
    }
}

} // namespace engine::world
