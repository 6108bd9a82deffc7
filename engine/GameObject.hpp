#pragma once

#include "engine/Object.hpp"
#include "engine/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Engine;

// A node of the scene: name, tag, own active flag, parent and ordered children, placement and
// components. The engine owns it; hold it through Ref<GameObject>.
class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    // The direct child of that name, or a path of names separated by "/".
    GameObject* findChild(std::string_view path) const;
    GameObject& root();
    bool isDescendantOf(const GameObject& ancestor) const;

    // Moves this object under `parent` (null: a root), as its last child or at `index`.
    void setParent(GameObject* parent, int index = -1);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    void setAsFirstSibling() { setSiblingIndex(0); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Canvas objects have a rectangle; others do not.
    bool hasRect() const { return hasRect_; }
    RectTransform& rect() {
        hasRect_ = true;
        return rect_;
    }
    const RectTransform& rect() const { return rect_; }

    // Adds a component. On an object active in the hierarchy it wakes at once unless a scene is
    // being built, in which case it wakes when the build ends.
    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_.at(index); }

    bool destroyPending() const { return destroyPending_; }
    bool survivesSceneLoad() const { return survivesSceneLoad_; }

private:
    friend class Engine;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> detach();

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool survivesSceneLoad_ = false;
    bool hasRect_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    RectTransform rect_;
};

} // namespace engine

#include "engine/Component.hpp"

namespace engine {

// Shows or hides an object that may be gone or never set: scene parts are optional.
inline void showIfAlive(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) {
        o->setActive(shown);
    }
}

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* found = componentAs<T>(c.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = componentAs<T>(c.get())) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    for (T* own : getComponents<T>()) {
        found.push_back(own);
    }
    for (const auto& child : children_) {
        for (T* t : child->getComponentsInChildren<T>(includeInactive)) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* found = o->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
