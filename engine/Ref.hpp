/*
 * Pairs a raw pointer with a weak anchor taken from the target, so a read can tell a destroyed
 * object from a live one without owning it. The untyped base holds both and the template adds the
 * casts. Copying, moving and destroying a reference also report its own address to the open
 * RemapSession, which can redirect it later.
 */
#pragma once

#include "engine/Object.hpp"

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

namespace detail {

class RemapSession;

// Untyped part of Ref: a watched target plus the pointer to it.
class RefBase {
public:
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other) = default;
    RefBase& operator=(RefBase&& other) noexcept = default;
    ~RefBase();

protected:
    RefBase() = default;
    // A target that is no longer alive is stored as null, so the reference reads null even while
    // the anchor still exists.
    explicit RefBase(Object* target)
        : anchor_(target ? target->anchor() : nullptr),
          target_(target && target->alive() ? target : nullptr) {}

    // The pointer alone may dangle, so the anchor is checked before it is handed out.
    Object* object() const { return anchor_.expired() ? nullptr : target_; }

private:
    friend class RemapSession;
    std::weak_ptr<Anchor> anchor_;
    Object* target_ = nullptr;
};

} // namespace detail

// Weak reference to a scene object or component: reads as null once the target is destroyed.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : RefBase(other.get()) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const {
        T* target = get();
        assert(target && "dereferencing a null Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

} // namespace engine
