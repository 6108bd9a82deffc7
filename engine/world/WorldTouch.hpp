#pragma once

#include "engine/math/Vec2.hpp"

namespace engine::physics {
class Collider;
}

namespace engine::world {

// A touch on a world object: where it is and which collider took it (valid for the call).
struct WorldTouch {
    Vec2 canvasPoint;
    Vec2 worldPoint;
    physics::Collider* collider = nullptr;
};

// A component that reacts to touches on its object's collider derives from this too. The begin
// goes to the object whose collider is under the finger when it comes down; the end goes to the
// same object when the finger lifts, wherever that is.
class WorldTouchReceiver {
public:
    virtual ~WorldTouchReceiver() = default;
    virtual void onTouchBegin(const WorldTouch& touch) = 0;
    virtual void onTouchEnd(const WorldTouch&) {}
};

} // namespace engine::world
