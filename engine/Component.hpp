#pragma once

#include "engine/Object.hpp"
#include "engine/OperationTable.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Engine;
class GameObject;

// The per-frame calls a component class has of its own, so that the frame's passes leave out
// the components whose update or onGui would do nothing.
enum FrameCall : unsigned { kCallsUpdate = 1u, kCallsGui = 2u };

// A component class's identity, for the type tests of lookups: cheaper than dynamic_cast, which
// walks type names, and lookups run on every frame.
using ComponentKind = const void*;
template <class T>
inline constexpr char componentKindTag = 0;
template <class T>
constexpr ComponentKind componentKindOf() {
    return &componentKindTag<T>;
}

// A behaviour attached to a scene object. The engine calls the lifecycle operations; derive from
// ComponentOf<YourClass> rather than from this class directly.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    virtual void onGui() {}

    GameObject& gameObject() const { return *owner_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Calls the operation registered under `name` after `seconds` of game time.
    void invoke(std::string_view name, double seconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // Runs the routine at once up to its first wait; it belongs to this component.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

    // True when this component is a T (or derives from one) for every T whose kind chain reaches
    // it: classes made with ComponentOf or KindOf.
    virtual bool isKind(ComponentKind kind) const { return kind == componentKindOf<Component>(); }
    using KindOfClass = Component;

    // Which of update and onGui this component's class declares (FrameCall bits); a class not
    // made with ComponentOf is taken to declare both.
    virtual unsigned frameCalls() const { return kCallsUpdate | kCallsGui; }

    virtual const OperationTable& operations() const = 0;
    virtual std::string_view typeName() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyPending_ = false;
};

std::string demangledTypeName(const char* mangled);

// Puts a component class that is not made with ComponentOf (an abstract base of several) on the
// kind chain, so that lookups of it avoid dynamic_cast too.
template <class Derived, class Base = Component>
class KindOf : public Base {
public:
    using Base::Base;
    using KindOfClass = Derived;
    bool isKind(ComponentKind kind) const override {
        return kind == componentKindOf<Derived>() || Base::isKind(kind);
    }
};

// The component as a T, or null. Classes on the kind chain are told by their kind; anything else
// (an interface a component implements) by dynamic_cast.
template <class T>
T* componentAs(Component* component) {
    if constexpr (requires { typename T::KindOfClass; }) {
        if constexpr (std::is_same_v<typename T::KindOfClass, std::remove_cv_t<T>>) {
            return component->isKind(componentKindOf<std::remove_cv_t<T>>())
                       ? static_cast<T*>(component)
                       : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    } else {
        return dynamic_cast<T*>(component);
    }
}

// The FrameCall bits of T: set where T or a class between it and Component declares the call.
// A name that cannot be taken here (private, overloaded) counts as declared.
template <class T>
constexpr unsigned frameCallsOf() {
    unsigned calls = 0;
    if constexpr (requires { &T::update; }) {
        if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) {
            calls |= kCallsUpdate;
        }
    } else {
        calls |= kCallsUpdate;
    }
    if constexpr (requires { &T::onGui; }) {
        if constexpr (!std::is_same_v<decltype(&T::onGui), void (Component::*)()>) {
            calls |= kCallsGui;
        }
    } else {
        calls |= kCallsGui;
    }
    return calls;
}

// Gives a component class its copy, its name and its operation table. A class that has operations
// callable by name declares `static void declareOperations(OperationTable&)`, and calls its base
// class's declareOperations first when that one has operations too.
template <class Derived, class Base = Component>
class ComponentOf : public KindOf<Derived, Base> {
public:
    using KindOf<Derived, Base>::KindOf;

    const OperationTable& operations() const override {
        static const OperationTable table = [] {
            OperationTable t;
            if constexpr (requires(OperationTable & x) { Derived::declareOperations(x); }) {
                Derived::declareOperations(t);
            }
            return t;
        }();
        return table;
    }

    unsigned frameCalls() const override { return frameCallsOf<Derived>(); }

    std::string_view typeName() const override {
        static const std::string name = demangledTypeName(typeid(Derived).name());
        return name;
    }

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine

#include "engine/GameObject.hpp"

template <class T>
T* engine::Component::getComponent() const {
    return owner_->getComponent<T>();
}
