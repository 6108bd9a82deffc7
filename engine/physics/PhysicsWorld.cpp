/*
 * Runs the Box2D simulation in fixed steps and keeps it in line with the engine's objects. Each
 * step first copies outside changes of pose, fields and shapes into Box2D, then simulates, then
 * writes the moved bodies back to their objects, and reports contacts last. Rigidbodies and
 * colliders enter and leave through attach() and detach(); a collider goes into its rigidbody's
 * body, or into a static body of its own. Queries run the same copying in first, so they see moves
 * made since the last step.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/CallEach.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactReceiver.hpp"
#include "engine/physics/ContactRecorder.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <box2d/box2d.h>
#include <cmath>

namespace engine::physics {

namespace {

// The pointer is the one attach() stores in the fixture definition.
Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// The collider's object as seen from the body that carries it.
ShapeFrame frameFor(const GameObject& object, const GameObject& host) {
    const WorldPose pose = WorldPose::of(object);
    ShapeFrame frame;
    frame.scale = pose.scale;
    if (&object != &host) {
        const WorldPose hostPose = WorldPose::of(host);
        // The difference is turned back by the host's rotation: a host at (1, 0) turned by 90
        // degrees sees an object at (1, 2) at (2, 0). When object and host are the same, origin
        // and rotation stay exactly 0, with no rounding to upset the signature.
        frame.origin = rotated(pose.position - hostPose.position, -hostPose.rotation);
        frame.rotation = pose.rotation - hostPose.rotation;
    }
    return frame;
}

std::array<float, 9> signatureOf(const Collider& collider, const ShapeFrame& frame,
                                 std::array<float, 4> size) {
    (void)collider;
    // Five values for the place in the body and four for the size. They are compared exactly, so
    // whatever changes the shape has to show up in one of them.
    return {frame.origin.x, frame.origin.y, frame.rotation, frame.scale.x, frame.scale.y,
            size[0],        size[1],        size[2],        size[3]};
}

// Hands a contact to every enabled receiver on one object.
void notify(Log& log, const GameObject& object, const Contact& contact) {
    callEach<ContactReceiver>(log, object, "onContactBegin",
                              [&](ContactReceiver& receiver) { receiver.onContactBegin(contact); });
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : engine_(engine), settings_(settings),
      world_(std::make_unique<b2World>(b2Vec2{settings.gravity.x, settings.gravity.y})),
      contacts_(std::make_unique<ContactRecorder>()), defaults_(settings),
      settingsScene_(engine.sceneName()) {
    // Box2D keeps just the pointer, so the recorder has to exist for as long as the world steps.
    world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world must not reach into it.
    for (const Ref<Rigidbody>& body : bodies_) {
        if (body) {
            body->link_.body = nullptr;
        }
    }
    for (const Ref<Collider>& collider : colliders_) {
        if (collider) {
            // The pointers are dropped without destroying anything, since the b2World frees its
            // bodies and fixtures itself.
            collider->fixtures_.fixtures.clear();
            collider->fixtures_.ownBody.body = nullptr;
            collider->fixtures_.listed = false;
        }
    }
}

PhysicsWorld& PhysicsWorld::install(Engine& engine, PhysicsSettings settings) {
    // A second call hands back the world already there, and its settings argument has no effect.
    if (PhysicsWorld* existing = of(engine)) {
        return *existing;
    }
    auto world = std::make_shared<PhysicsWorld>(engine, settings);
    // The stage gets a plain pointer, taken before the move below empties the shared one; the
    // services hold the world.
    engine.stages().physics = world.get();
    return engine.services().set(std::move(world));
}

PhysicsWorld* PhysicsWorld::of(const Engine& engine) {
    // Null when no world is installed, so callers have to test the result.
    return const_cast<Engine&>(engine).services().get<PhysicsWorld>();
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    // Notes that this scene chose its own settings, or run() would put the defaults back on the
    // next frame.
    settingsScene_ = engine_.sceneName();
    gravity = safe(gravity, 1e4f);
    settings_.gravity = gravity;
    world_->SetGravity({gravity.x, gravity.y});
    // Box2D does not apply gravity to sleeping bodies, so one resting on a floor would stay there
    // after gravity turned upwards.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(true);
    }
}

void PhysicsWorld::setFixedStep(double seconds) {
    // Written as a negated range so that NaN is refused as well. A refused value leaves the old
    // step in force: 1.0 / 60 passes, 0.5 does not.
    if (!(seconds >= 1.0 / 1000 && seconds <= 1.0 / 10)) {
        engine_.log().warning("physics: a step of " + std::to_string(seconds) +
                              " s is out of range (1 ms to 100 ms); it stays " +
                              std::to_string(settings_.fixedStep));
        return;
    }
    settingsScene_ = engine_.sceneName();
    settings_.fixedStep = seconds;
}

std::size_t PhysicsWorld::bodyCount() const {
    return static_cast<std::size_t>(world_->GetBodyCount());
}

// ---------------------------------------------------------------- the stage

void PhysicsWorld::run(Engine& engine) {
    if (engine.sceneName() != settingsScene_) {
        // A new scene that set nothing of its own.
        setGravity(defaults_.gravity);
        settings_.fixedStep = defaults_.fixedStep;
        // Time left over from the old scene must not start a step in the new one.
        accumulator_ = 0;
    }
    const double h = settings_.fixedStep;
    // A negative frame time counts as none. With steps of 0.02 s, a frame of 0.05 s makes two
    // steps and leaves 0.01 s for the next frame.
    accumulator_ += std::max(0.0, engine.time().deltaTime);
    int done = 0;
    // The slack keeps a 1/60 s frame from making 0 or 2 steps of 1/60 s by rounding.
    while (accumulator_ + 1e-9 >= h) {
        if (done == settings_.maxStepsPerFrame) {
            // Time a world without bodies drops is nothing a player could see.
            if (!warnedBacklog_ && bodyCount() > 0) {
                engine.log().warning("physics: frames too slow, simulated time is dropped");
                warnedBacklog_ = true;
            }
            // Whole steps that did not fit are dropped and the part of a step is kept: 0.05 s left
            // at 0.02 s a step becomes 0.01 s. Without this the backlog would grow from frame to
            // frame.
            accumulator_ = std::fmod(accumulator_, h);
            break;
        }
        step();
        accumulator_ -= h;
        ++done;
    }
}

// The order matters: objects moved by scripts must reach their bodies before the solver runs, and
// the results must be on the objects before receivers hear of contacts. Receivers come last
// because they may destroy bodies, which Box2D does not allow inside Step.
void PhysicsWorld::step() {
    syncIn();
    world_->Step(static_cast<float>(settings_.fixedStep), settings_.velocityIterations,
                 settings_.positionIterations);
    ++steps_;
    syncOut();
    reportContacts();
}

void PhysicsWorld::prune() {
    std::erase_if(bodies_, [](const Ref<Rigidbody>& b) { return !b || !b->link_.body; });
    std::erase_if(colliders_, [](const Ref<Collider>& c) {
        // A collider with a static body but no shapes stays listed, so that syncIn() can give it
        // shapes once it has points.
        if (c && c->fixtures_.listed && (c->simulated() || c->fixtures_.ownBody.body)) {
            return false;
        }
        if (c) {
            // detach() leaves the flag set, so a collider switched off and on between two syncs
            // keeps its one entry. Here the entry goes, and the flag with it, or attach() would
            // not list the collider again.
            c->fixtures_.listed = false;
        }
        return true;
    });
}

void PhysicsWorld::syncIn() {
    // Comes first so that the loops below start without entries whose component or body is gone.
    prune();
    // By index: a change of shape can attach again, which may add to the lists.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (Rigidbody* body = bodies_[i].get(); body && body->link_.body) {
            body->applyFields();
            body->link_.pushIfMoved(body->gameObject());
        }
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* collider = colliders_[i].get();
        if (collider && (collider->simulated() || collider->fixtures_.ownBody.body)) {
            // Does nothing for a collider carried by a rigidbody, which has no body of its own.
            collider->fixtures_.ownBody.pushIfMoved(collider->gameObject());
            updateShapes(*collider);
        }
    }
}

void PhysicsWorld::syncOut() {
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody* body = ref.get();
        // The solver does not move static bodies and sleeping ones are at rest, so their objects
        // are left alone.
        if (body && body->link_.body && body->link_.body->GetType() != b2_staticBody &&
            body->link_.body->IsAwake()) {
            body->link_.pull(body->gameObject());
        }
    }
}

void PhysicsWorld::reportContacts() {
    auto deliver = [this](const Ref<Collider>& self, const Ref<Collider>& other, Vec2 point,
                          Vec2 normal, float relativeSpeed, float approachSpeed) {
        Collider* mine = self.get();
        Collider* theirs = other.get();
        // Tested for each delivery, because a receiver called earlier in this loop may have
        // destroyed or disabled either side. The other side need only exist, while this one must
        // be enabled too.
        if (!mine || !theirs || !mine->isActiveAndEnabled()) {
            return;
        }
        Contact contact{mine,          theirs,       theirs->attachedRigidbody(), point, normal,
                        relativeSpeed, approachSpeed};
        GameObject& object = mine->gameObject();
        notify(engine_.log(), object, contact);
        Rigidbody* body = mine->attachedRigidbody();
        // When collider and rigidbody share an object, its receivers have been told already.
        if (body && &body->gameObject() != &object && self) {
            notify(engine_.log(), body->gameObject(), contact);
        }
    };
    // take() leaves the recorder empty, so nothing a receiver sets off can change the list being
    // walked.
    for (const ContactRecorder::Begun& begun : contacts_->take()) {
        deliver(begun.a, begun.b, begun.point, begun.normal, begun.relativeSpeed,
                begun.approachSpeed);
        // The same contact from the other side: the normal is turned round to point from b to a,
        // and the speeds hold for both.
        deliver(begun.b, begun.a, begun.point, begun.normal * -1.0f, begun.relativeSpeed,
                begun.approachSpeed);
    }
}

// ---------------------------------------------------------------- bodies and shapes

void PhysicsWorld::attach(Rigidbody& body) {
    if (body.link_.body) {
        return;
    }
    GameObject& object = body.gameObject();
    const WorldPose pose = WorldPose::of(object);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    const Vec2 at = safe(pose.position);
    def.position.Set(at.x, at.y);
    def.angle = toRadians(safe(pose.rotation, 1e6f));
    // The pending velocities are also where detach() saves the motion, so a body switched off and
    // on again goes on as it was.
    const Vec2 v = safe(body.pendingVelocity_);
    def.linearVelocity.Set(v.x, v.y);
    def.angularVelocity = toRadians(safe(body.pendingAngularVelocity_));
    body.link_.body = world_->CreateBody(&def);
    // As in pushIfMoved(), the pose is noted unclamped, so that the first sync does not take it
    // for a move.
    body.link_.remember(pose.position, pose.rotation);
    body.appliedType_ = BodyType::Dynamic;
    body.appliedFreeze_ = false;
    body.appliedMass_ = -1;
    bodies_.emplace_back(body);
    // link_.body has to be set by now, or attach(Collider&) would find no host and make static
    // bodies. Colliders that had a static body until now move over, and those below a nearer
    // rigidbody are left to that one.
    for (Collider* collider : object.getComponentsInChildren<Collider>()) {
        if (collider->isActiveAndEnabled() && collider->attachedRigidbody() == &body) {
            attach(*collider);
        }
    }
    body.applyFields();
}

void PhysicsWorld::detach(Rigidbody& body) {
    b2Body* b = body.link_.body;
    if (!b) {
        return;
    }
    // Gathered before the body goes, since its fixtures and their user data go with it. A collider
    // with several fixtures is listed once.
    std::vector<Collider*> carried;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        Collider* collider = colliderOf(f);
        if (collider && std::find(carried.begin(), carried.end(), collider) == carried.end()) {
            carried.push_back(collider);
        }
    }
    for (Collider* collider : carried) {
        // These fixtures end with the body. Were the pointers kept, the attach() below would begin
        // by destroying them a second time.
        collider->fixtures_.fixtures.clear();
    }
    // Velocities have to be read before DestroyBody; the angular one is kept in degrees, as
    // attach() expects.
    const b2Vec2 v = b->GetLinearVelocity();
    body.pendingVelocity_ = {v.x, v.y};
    body.pendingAngularVelocity_ = toDegrees(b->GetAngularVelocity());
    world_->DestroyBody(b);
    // Cleared before the colliders are attached again: attachedRigidbody() may still find this
    // component, and the null body is what sends them to static bodies.
    body.link_.body = nullptr;
    // Colliders that stay go on by themselves (or with a rigidbody further up).
    for (Collider* collider : carried) {
        if (collider->isActiveAndEnabled() && !collider->gameObject().destroyPending()) {
            attach(*collider);
        }
    }
}

void PhysicsWorld::attach(Collider& collider) {
    // Makes attaching repeatable: whatever the collider had in the simulation goes first, so it is
    // not in two bodies at once.
    detach(collider);
    Rigidbody* rigidbody = collider.attachedRigidbody();
    b2Body* host = nullptr;
    const GameObject* hostObject = nullptr;
    if (rigidbody && rigidbody->link_.body) {
        host = rigidbody->link_.body;
        hostObject = &rigidbody->gameObject();
    } else {
        // A rigidbody without a body cannot carry anything yet, so it counts as none, here and for
        // the mass below.
        rigidbody = nullptr;
        const WorldPose pose = WorldPose::of(collider.gameObject());
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vec2 at = safe(pose.position);
        def.position.Set(at.x, at.y);
        def.angle = toRadians(safe(pose.rotation, 1e6f));
        host = world_->CreateBody(&def);
        collider.fixtures_.ownBody.body = host;
        collider.fixtures_.ownBody.remember(pose.position, pose.rotation);
        hostObject = &collider.gameObject();
    }
    const ShapeFrame frame = frameFor(collider.gameObject(), *hostObject);
    // CreateFixture copies the shape, so the ones made here may go when the loop ends.
    for (const auto& shape : collider.makeShapes(frame)) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.friction = std::max(0.0f, collider.friction);
        def.restitution = std::max(0.0f, collider.bounciness);
        // Zero or negative density is raised a little, so that a box or circle still has some mass
        // to share out.
        def.density = std::max(1e-4f, collider.density);
        def.isSensor = collider.isTrigger;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        collider.fixtures_.fixtures.push_back(host->CreateFixture(&def));
    }
    collider.fixtures_.signature = signatureOf(collider, frame, collider.sizeKey());
    if (rigidbody) {
        // Has to follow the loop, because Box2D works out the body's mass anew from the densities
        // as fixtures are added.
        rigidbody->applyMass();
    }
    if (!collider.fixtures_.listed) {
        collider.fixtures_.listed = true;
        colliders_.emplace_back(collider);
    }
}

void PhysicsWorld::detach(Collider& collider) {
    auto& state = collider.fixtures_;
    if (state.ownBody.body) {
        world_->DestroyBody(state.ownBody.body); // its fixtures with it
        state.ownBody.body = nullptr;
        state.fixtures.clear();
        return;
    }
    if (state.fixtures.empty()) {
        return;
    }
    // The fixtures of one collider sit in one body, so the first one names it for all.
    b2Body* body = state.fixtures.front()->GetBody();
    for (b2Fixture* fixture : state.fixtures) {
        body->DestroyFixture(fixture);
    }
    state.fixtures.clear();
    // A sleeping body would otherwise hang where it is after losing the shape it rested on.
    body->SetAwake(true);
    // The hierarchy may have changed since attaching. If the nearest rigidbody is now a different
    // one, its mass has nothing to do with these fixtures.
    if (Rigidbody* rigidbody = collider.attachedRigidbody();
        rigidbody && rigidbody->link_.body == body) {
        rigidbody->applyMass();
    }
}

void PhysicsWorld::updateShapes(Collider& collider) {
    auto& state = collider.fixtures_;
    // The caller must have made sure of a static body or at least one fixture; front() on an empty
    // list is undefined.
    b2Body* body = state.ownBody.body ? state.ownBody.body : state.fixtures.front()->GetBody();
    Rigidbody* rigidbody = collider.attachedRigidbody();
    if (rigidbody && rigidbody->link_.body != body) {
        rigidbody = nullptr;
    }
    const GameObject& host = rigidbody ? rigidbody->gameObject() : collider.gameObject();
    if (!state.ownBody.body && !rigidbody) {
        attach(collider); // its rigidbody went away
        return;
    }
    const ShapeFrame frame = frameFor(collider.gameObject(), host);
    // For a collider on a static body, moving or turning the object leaves this unchanged, since
    // pushIfMoved() shifts the whole body. Under a rigidbody, moving a child object changes the
    // origin, and the shape has to follow.
    const auto signature = signatureOf(collider, frame, collider.sizeKey());
    // These can be set on a living fixture, so they are copied at each sync and are not part of
    // the signature.
    for (b2Fixture* fixture : state.fixtures) {
        fixture->SetFriction(std::max(0.0f, collider.friction));
        fixture->SetRestitution(std::max(0.0f, collider.bounciness));
        fixture->SetSensor(collider.isTrigger);
    }
    if (signature == state.signature) {
        return;
    }
    // Changing in place works for a single shape in a rigidbody's body and keeps the fixture with
    // its contacts. Lines of several edges and colliders on static bodies are made again below.
    if (state.fixtures.size() == 1 && !state.ownBody.body &&
        collider.reshape(*state.fixtures.front()->GetShape(), frame)) {
        state.signature = signature;
        // Not null here: without a static body, a missing rigidbody has returned further up.
        rigidbody->applyMass();
        body->SetAwake(true);
        return;
    }
    attach(collider);
}

// ---------------------------------------------------------------- queries

Collider* PhysicsWorld::overlapPoint(Vec2 worldPoint) {
    syncIn();
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        Collider* best = nullptr;
        float bestZ = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider* collider = colliderOf(fixture);
            // The box query compares bounding boxes, so the exact test decides. Edges have no
            // inside and are not found this way.
            if (collider && fixture->TestPoint(point)) {
                const float z = WorldPose::of(collider->gameObject()).z;
                // The smallest z wins; on a tie the first one reported stays, and Box2D promises
                // no order.
                if (!best || z < bestZ) {
                    best = collider;
                    bestZ = z;
                }
            }
            // Goes on to the next fixture; false would end the query before a smaller z could turn
            // up.
            return true;
        }
    } query;
    query.point = {worldPoint.x, worldPoint.y};
    b2AABB box;
    box.lowerBound = query.point - b2Vec2{1e-4f, 1e-4f};
    box.upperBound = query.point + b2Vec2{1e-4f, 1e-4f};
    world_->QueryAABB(&query, box);
    return query.best;
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance) {
    const float length = direction.length();
    // The negated comparisons also refuse NaN, and a zero direction would divide by zero below.
    if (!(length > 0) || !(maxDistance > 0) || !std::isfinite(maxDistance)) {
        return std::nullopt;
    }
    syncIn();
    struct Ray final : b2RayCastCallback {
        std::optional<RayHit> hit;
        float fraction = 1;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float f) override {
            Collider* collider = colliderOf(fixture);
            if (!collider) {
                return -1; // not ours: go on as if it were not there
            }
            // The fourth value is the fraction along the ray for now and becomes a distance after
            // the cast. Triggers are hit like other colliders.
            hit = RayHit{collider, {point.x, point.y}, {normal.x, normal.y}, f};
            fraction = f;
            // Box2D reports fixtures in no fixed order. Returning the fraction cuts the ray there,
            // so each later report is no farther away and the last one kept is the nearest.
            return f; // nearer ones only from here
        }
    } ray;
    // The length of the direction does not matter: (0, 2) with a maximum of 10 is multiplied by 5
    // and ends 10 units up. A hit at fraction 0.25 is then 2.5 units away.
    const Vec2 end = origin + direction * (maxDistance / length);
    world_->RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
    if (ray.hit) {
        ray.hit->distance = ray.fraction * maxDistance;
    }
    return ray.hit;
}

} // namespace engine::physics
