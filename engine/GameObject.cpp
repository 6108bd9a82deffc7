/*
 * Walks and edits the object tree. Parent links answer the upward questions, while owning child
 * lists, or the engine's list for roots, hold the order. A move takes the owning pointer out of
 * one list and hands it to the engine to place, and changes to the tree or to an active flag are
 * reported to the engine.
 */
#include "engine/GameObject.hpp"

#include "engine/Engine.hpp"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    // Read before the flag flips, as the engine is given the old effective state; below an
    // inactive parent it is false before and after.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    engine_->onActiveChanged(*this, wasActive);
}

// Goes down one name per round and takes the first match without backtracking: "a/b" gives null if
// the first "a" has no "b", even when a second "a" does. An empty path gives null too.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return *o;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::setParent(GameObject* parent, int index) {
    // A cycle would cut the branch off from the roots and make the walks up the parents endless.
    if (parent == this || (parent && parent->isDescendantOf(*this))) {
        engine_->log().warning("setParent: " + name_ + " cannot go below itself");
        return;
    }
    bool wasActive = activeInHierarchy();
    std::unique_ptr<GameObject> self = detach();
    engine_->adopt(std::move(self), parent, index);
    engine_->onActiveChanged(*this, wasActive);
}

int GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& s) { return s.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void GameObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
    int from = siblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    int to = index < 0 || index > last ? last : index;
    if (from == to) {
        return;
    }
    // The erase comes before the insert, so the index is the final position: moving 0 to 2 in A,
    // B, C gives B, C, A.
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    engine_->structureChanged();
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    // The owner must be set before the component wakes.
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    engine_->structureChanged();
    engine_->wake(added);
    return added;
}

std::unique_ptr<GameObject> GameObject::detach() {
    auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& s) { return s.get() == this; });
    // Ownership is taken out first, since erasing a filled slot would destroy this object.
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    engine_->structureChanged();
    return self;
}

} // namespace engine
