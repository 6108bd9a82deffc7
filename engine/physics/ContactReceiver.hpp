#pragma once

#include "engine/physics/Contact.hpp"

namespace engine::physics {

// A component that wants to hear of contacts derives from this too. Contacts are reported after
// the physics step, once per pair of colliders that begin to touch, to both sides: to the
// components of each collider's object and, when it is another object, of its rigidbody's. The
// receiver may destroy, disable or move anything, bodies included.
class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;
    virtual void onContactBegin(const Contact& contact) = 0;
};

} // namespace engine::physics
