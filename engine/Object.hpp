#pragma once

#include <memory>

namespace engine {

namespace detail {
// Shared by an object and every weak reference to it; it expires when the object dies.
struct Anchor {};
} // namespace detail

// Base of everything a scene holds (objects and components): gives each one an identity that weak
// references can watch.
class Object {
public:
    Object() : anchor_(std::make_shared<detail::Anchor>()) {}
    // A copy is a new object with an identity of its own.
    Object(const Object&) : Object() {}
    // Identity is never copied, so there is nothing to guard against.
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() = default;

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
    bool alive() const { return anchor_ != nullptr; }

private:
    friend class Engine;
    // From here on every reference reads as null, even while the object is still being torn down.
    void releaseAnchor() { anchor_.reset(); }

    std::shared_ptr<detail::Anchor> anchor_;
};

} // namespace engine
