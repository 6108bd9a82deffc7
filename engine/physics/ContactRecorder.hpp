#pragma once

#include "engine/Ref.hpp"
#include "engine/math/Vec2.hpp"

#include <box2d/b2_world_callbacks.h>
#include <utility>
#include <vector>

namespace engine::physics {

class Collider;

// Notes the contacts that begin during a step, with the speeds they began with, so that they can
// be reported once the step is over and the world may be changed again.
class ContactRecorder final : public b2ContactListener {
public:
    struct Begun {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec2 point;
        Vec2 normal; // from a towards b
        float relativeSpeed = 0;
        float approachSpeed = 0;
    };

    void BeginContact(b2Contact* contact) override;
    std::vector<Begun> take() { return std::exchange(begun_, {}); }

private:
    std::vector<Begun> begun_;
};

} // namespace engine::physics
