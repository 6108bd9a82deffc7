/*
 * Owns the tree of objects and drives their components from awake to onDestroy. Objects join the
 * tree through adopt; waking runs awake and onEnable and queues start for the next frame's pass. A
 * frame runs its stages in a fixed order and leaves deletions and scene changes to its end, so
 * passes can hold plain pointers meanwhile. Changes to the tree go through structureChanged, which
 * makes the cached update and GUI lists stale. Component calls are guarded, and loops that run
 * them mostly walk snapshots of refs, since a callback may change the tree.
 */
#include "engine/Engine.hpp"

#include "engine/Guard.hpp"
#include "engine/PlainFileAssets.hpp"
#include "engine/Prefs.hpp"
#include "engine/RemapSession.hpp"

#include <random>

namespace engine {

namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Every object of the subtree, top first.
std::vector<GameObject*> subtree(GameObject& top) {
    // Walked by index because push_back may move the storage. Parents come before their children,
    // level by level.
    std::vector<GameObject*> all{&top};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t c = 0; c < all[i]->childCount(); ++c) {
            all.push_back(&all[i]->child(c));
        }
    }
    return all;
}

// The objects of the subtree whose own flags are all set from `top` down.
std::vector<Ref<GameObject>> activeBranch(GameObject& top) {
    // Depth first, parents before children. Children are pushed last to first so that they pop in
    // sibling order: a top with children A and B, where A holds C, gives top, A, C, B. The flag of
    // `top` itself is not tested, which lets sleepTree use this after the top has been switched
    // off.
    std::vector<Ref<GameObject>> all;
    std::vector<GameObject*> stack{&top};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        all.emplace_back(o);
        for (std::size_t c = o->childCount(); c-- > 0;) {
            if (o->child(c).activeSelf()) {
                stack.push_back(&o->child(c));
            }
        }
    }
    return all;
}

// A snapshot, so that callbacks may add or remove components while the caller walks the list.
std::vector<Ref<Component>> componentsOf(const GameObject& o) {
    std::vector<Ref<Component>> list;
    list.reserve(o.componentCount());
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        list.emplace_back(o.component(i));
    }
    return list;
}

} // namespace

Engine::Engine(EngineConfig config)
    : random_(config.seed.value_or(freshSeed())), paths_(Paths::resolve(config.paths)),
      resources_(config.assetsDir.empty() ? Resources::defaultRoot() : config.assetsDir,
                 config.assetSource ? config.assetSource(log_)
                                    : std::make_shared<const PlainFileAssets>(&log_)),
      timedCalls_(log_), routines_(log_), hub_(log_) {
    // The log is set up before the folders are checked, so that their messages obey its level and
    // reach the log file.
    log_.setEcho(config.echoLog);
    log_.setMinimumLevel(config.logLevel);
    log_.setCapture(config.captureLog);
    if (!config.logFile.empty()) {
        log_.openFile(config.logFile);
    }
    if (const std::string missing = paths_.missing(); !missing.empty()) {
        log_.error(missing + "; nothing is kept after this run");
    } else if (!paths_.ensureExist()) {
        log_.warning("cannot create the data folders " + paths_.persistentData().string() +
                     " and " + paths_.temporaryCache().string());
    }
}

// Takes down roots from the back until none is left, including those an onDestroy adds on the way.
// Services and prefs go afterwards, so that onDestroy can still use them.
Engine::~Engine() {
    tearingDown_ = true;
    while (!roots_.empty()) {
        destroyNow(*roots_.back());
    }
    services_.clear();
    prefs_.reset();
}

Prefs& Engine::prefs() {
    // Opened at first use. Without a persistent data folder an empty path is passed on instead of
    // a file name.
    if (!prefs_) {
        prefs_ = std::make_unique<Prefs>(paths_.persistentData().empty()
                                             ? std::filesystem::path()
                                             : paths_.persistentData() / "prefs.sqlite3",
                                         log_);
    }
    return *prefs_;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    adopt(std::move(object), parent);
    return created;
}

// Hands ownership to the parent, or to the roots when there is none. A negative index or one past
// the last sibling appends: with three siblings, 1 inserts before the second, while -1 and 3 both
// go to the end.
void Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent, int index) {
    structureChanged();
    auto& siblings = parent ? parent->children_ : roots_;
    object->parent_ = parent;
    if (index < 0 || static_cast<std::size_t>(index) >= siblings.size()) {
        siblings.push_back(std::move(object));
    } else {
        siblings.insert(siblings.begin() + index, std::move(object));
    }
}

// Copies an object with everything below it, outside the tree and without waking anything. Each
// original is mapped to its copy in the session, which can only redirect references once the whole
// tree has been mapped. Components copy just their enabled flag from the base state, so a clone
// gets its own awake and start. Surviving scene loads is not copied.
std::unique_ptr<GameObject> Engine::copyTree(const GameObject& original,
                                             detail::RemapSession& session) {
    auto copy = std::make_unique<GameObject>(*this, original.name_);
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->hasRect_ = original.hasRect_;
    copy->rect_ = original.rect_;
    copy->transform_ = original.transform_;
    session.map(&original, copy.get());
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> cloned = component->clone();
        cloned->owner_ = copy.get();
        session.map(component.get(), cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<GameObject> childCopy = copyTree(*child, session);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy;
    {
        // The session is closed before the copy wakes, because an awake may itself instantiate
        // something.
        detail::RemapSession session;
        copy = copyTree(original, session);
        session.apply();
    }
    copy->name_ += "(Clone)";
    GameObject& made = *copy;
    adopt(std::move(copy), parent);
    if (made.activeInHierarchy()) {
        wakeTree(made);
    }
    return made;
}

// Only marks and queues the object; it is deleted at the end of the frame. The mark keeps a second
// call from queuing it twice.
void Engine::destroy(GameObject& object) {
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    pendingObjectDestroys_.emplace_back(object);
}

void Engine::destroy(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    // Besides stopping repeats, the mark keeps wake from waking a component that is about to go.
    component.destroyPending_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Only roots are looked at when a scene leaves, so a child has to become a root before its
    // mark can count.
    if (object.parent_) {
        object.setParent(nullptr);
    }
    object.survivesSceneLoad_ = true;
}

// ---------------------------------------------------------------- lookups

GameObject* Engine::find(std::string_view name) const {
    // Returning false from the visitor ends the walk, so the first match is kept. Inactive objects
    // are not found, and no match gives null.
    GameObject* found = nullptr;
    visitActive([&](GameObject& o) {
        if (o.name() == name) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    visitActive([&](GameObject& o) {
        if (o.tag() == tag) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    visitActive([&](GameObject& o) {
        if (o.tag() == tag) {
            found.push_back(&o);
        }
        return true;
    });
    return found;
}

// ---------------------------------------------------------------- lifecycle

void Engine::wake(Component& component) {
    // While a scene is being built nothing wakes; endBuild comes back for it when the outermost
    // scope closes.
    if (building() || component.destroyPending_ || !component.owner_->activeInHierarchy()) {
        return;
    }
    Ref<Component> alive(component);
    // Awake runs once, even for a component that is disabled, as long as its object is active.
    if (!component.awoken_) {
        component.awoken_ = true;
        guarded(log_, component.typeName(), ".awake", [&] { component.awake(); });
    }
    // Checked afresh because awake may have removed the component, disabled it or switched its
    // object off.
    if (alive && component.enabled_ && !component.enabledCalled_ &&
        component.owner_->activeInHierarchy()) {
        // Set before the call, so that a wake from inside onEnable does not run it a second time.
        // Start is only queued and comes with the next run of pending starts.
        component.enabledCalled_ = true;
        guarded(log_, component.typeName(), ".onEnable", [&] { component.onEnable(); });
        if (!component.started_) {
            pendingStarts_.push_back(alive);
        }
    }
}

void Engine::wakeTree(GameObject& top) {
    if (building()) {
        return;
    }
    for (const Ref<GameObject>& object : activeBranch(top)) {
        // The list was made before any awake ran, and an earlier one may have deleted or
        // deactivated this object.
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        for (const Ref<Component>& component : componentsOf(*object)) {
            if (component) {
                wake(*component);
            }
        }
    }
}

void Engine::sleep(Component& component) {
    // Comes before the enabled test because a disabled component on an active object may have
    // routines too.
    routines_.stopOwnedBy(component);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        guarded(log_, component.typeName(), ".onDisable", [&] { component.onDisable(); });
    }
}

void Engine::sleepTree(GameObject& top) {
    for (const Ref<GameObject>& object : activeBranch(top)) {
        if (!object) {
            continue;
        }
        for (const Ref<Component>& component : componentsOf(*object)) {
            if (component) {
                sleep(*component);
            }
        }
    }
}

void Engine::onActiveChanged(GameObject& object, bool wasActive) {
    structureChanged();
    // What counts is the state through all parents: switching a child on below an inactive parent
    // goes from inactive to inactive and calls nothing.
    bool nowActive = object.activeInHierarchy();
    if (wasActive && !nowActive) {
        sleepTree(object);
    } else if (!wasActive && nowActive) {
        wakeTree(object);
    }
}

void Engine::onEnabledChanged(Component& component) {
    structureChanged();
    if (component.enabled_) {
        wake(component);
    } else if (component.enabledCalled_) {
        // Unlike sleep, this leaves the component's routines running; only an inactive object or a
        // destruction stops them.
        component.enabledCalled_ = false;
        guarded(log_, component.typeName(), ".onDisable", [&] { component.onDisable(); });
    }
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Scopes may nest. With two open, closing the inner one takes the depth from 2 to 1 and wakes
    // nothing; the outer one does it at 0.
    if (--engine_.buildDepth_ == 0) {
        engine_.endBuild();
    }
}

// Wakes the finished tree in one go, so that an awake can already look up active objects built
// after its own. Roots kept from an earlier scene are walked as well, but wake does not repeat
// awake or an onEnable still in force.
void Engine::endBuild() {
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : roots_) {
        roots.emplace_back(*root);
    }
    for (const Ref<GameObject>& root : roots) {
        if (root && root->activeInHierarchy()) {
            wakeTree(*root);
        }
    }
}

// ---------------------------------------------------------------- frame

void Engine::frame(double deltaSeconds) {
    // From here on loadScene only notes its request, since replacing the scene now would delete
    // objects the running passes still point to.
    inFrame_ = true;
    // What the workers logged since the last frame reaches the kept lines and the listener.
    log_.deliverPending();
    time_.advance(deltaSeconds);
    if (stages_.input) {
        stages_.input->run(*this);
    }
    if (stages_.physics) {
        stages_.physics->run(*this);
    }
    // Starts come before updates, so a component enabled by the input or physics stage gets its
    // start before its first update in this same frame.
    runPendingStarts();
    runUpdates();
    timedCalls_.runDue(time_.time);
    routines_.resumeDue(time_);
    if (stages_.tweens) {
        stages_.tweens->run(*this);
    }
    if (stages_.render) {
        stages_.render->run(*this);
    }
    routines_.resumeEndOfFrame(time_);
    // Deletions wait until every pass is over, and the scene change follows them, so that the new
    // scene is not built among objects already given up.
    processDestructions();
    processSceneLoad();
    if (prefs_) {
        // Writes the disk refused are tried again once it may have room.
        prefs_->retryPending();
    }
    inFrame_ = false;
}

void Engine::runPendingStarts() {
    // A start may enable further components. Their starts join the emptied queue and run in the
    // next round of this loop, still within the frame.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.get();
            // A component switched off and on again before its start is queued twice; the started
            // flag drops the second entry.
            if (!component || component->started_ || !component->enabledCalled_) {
                continue; // a component disabled before its start gets it when enabled again
            }
            component->started_ = true;
            guarded(log_, component->typeName(), ".start", [&] { component->start(); });
        }
    }
}

std::vector<Component*> Engine::beginPass(FramePass& pass, bool needsStart) {
    // Between frames a listed pointer can only go stale through a destruction, which changes the
    // structure and so lists again before any is used.
    if (pass.listedAt != structureVersion_) {
        pass.listed.clear();
        visitActive([&](GameObject& o) {
            for (const auto& component : o.components_) {
                if ((component->frameCalls() & pass.call) != 0) {
                    pass.listed.push_back(component.get());
                }
            }
            return true;
        });
        pass.listedAt = structureVersion_;
    }
    // The buffer is taken out of the pass to reuse its memory, and a pass begun inside another one
    // then gets a vector of its own.
    std::vector<Component*> due = std::move(pass.due);
    due.clear();
    for (Component* component : pass.listed) {
        // Tested on every pass, since a start sets its flag without changing the structure and so
        // without a new listing.
        if (component->enabledCalled_ && (!needsStart || component->started_)) {
            due.push_back(component);
        }
    }
    return due;
}

void Engine::endPass(FramePass& pass, std::vector<Component*> due) {
    // Keeps the larger of the two buffers, so that later frames seldom have to allocate.
    if (due.capacity() > pass.due.capacity()) {
        pass.due = std::move(due);
    }
}

void Engine::runUpdates() {
    // Raw pointers are safe here: nothing is deleted before the end of the frame.
    std::vector<Component*> due = beginPass(updatePass_, true);
    for (Component* component : due) {
        // An earlier update in this pass may have disabled this one. A component enabled during
        // the pass is not in the list and gets its first update in the next frame.
        if (component->enabledCalled_) {
            guarded(log_, component->typeName(), ".update", [&] { component->update(); });
        }
    }
    endPass(updatePass_, std::move(due));
}

void Engine::runGui() {
    // Start is not required here, so onGui can reach a component before its start has run.
    std::vector<Component*> due = beginPass(guiPass_, false);
    for (Component* component : due) {
        if (component->enabledCalled_) {
            guarded(log_, component->typeName(), ".onGui", [&] { component->onGui(); });
        }
    }
    endPass(guiPass_, std::move(due));
}

void Engine::applicationQuit() {
    if (quitAnnounced_) {
        return;
    }
    // Set before the handlers run, so that a handler calling this again returns at once.
    quitAnnounced_ = true;
    std::vector<Ref<Component>> all;
    visitActive([&](GameObject& o) {
        for (const auto& component : o.components_) {
            if (component->enabledCalled_) {
                all.emplace_back(*component);
            }
        }
        return true;
    });
    for (const Ref<Component>& component : all) {
        if (component) {
            guarded(log_, component->typeName(), ".onApplicationQuit",
                    [&] { component->onApplicationQuit(); });
        }
    }
}

// ---------------------------------------------------------------- destruction

void Engine::processDestructions() {
    // Repeats until both queues are empty, because an onDestroy may ask for further destructions.
    // Within a round, single components go before whole objects.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        std::vector<Ref<Component>> components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (const Ref<Component>& component : components) {
            if (component) {
                destroyNow(*component);
            }
        }
        std::vector<Ref<GameObject>> objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (const Ref<GameObject>& object : objects) {
            if (object) {
                destroyNow(*object);
            }
        }
    }
}

void Engine::destroyNow(Component& component) {
    sleep(component);
    // A component that never woke gets no onDestroy. Its anchor is released while it is still
    // whole; the erase below deletes it and leaves the reference dangling.
    if (component.awoken_) {
        guarded(log_, component.typeName(), ".onDestroy", [&] { component.onDestroy(); });
    }
    component.releaseAnchor();
    structureChanged();
    auto& list = component.owner_->components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

// Works in stages over the whole subtree: disable what is active, call onDestroy, release anchors,
// then delete. Handlers thus run while the objects below `object` still exist.
void Engine::destroyNow(GameObject& object) {
    Ref<GameObject> alive(object);
    if (object.activeInHierarchy()) {
        sleepTree(object);
    }
    for (GameObject* o : subtree(object)) {
        for (const Ref<Component>& component : componentsOf(*o)) {
            if (!component) {
                continue;
            }
            // Stopped again here because sleepTree covers only the active branch, and an onDisable
            // may have started new routines.
            routines_.stopOwnedBy(*component);
            if (component->awoken_) {
                guarded(log_, component->typeName(), ".onDestroy", [&] { component->onDestroy(); });
            }
        }
    }
    // A handler may have destroyed this very object, and then there is nothing left to detach.
    if (!alive) {
        return;
    }
    finalise(object);
    // Marks the cached lists as stale before the pointers in them lose their objects.
    structureChanged();
    object.detach().reset();
}

void Engine::finalise(GameObject& object) {
    for (GameObject* o : subtree(object)) {
        for (const auto& component : o->components_) {
            routines_.stopOwnedBy(*component);
            component->releaseAnchor();
        }
        o->releaseAnchor();
    }
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(std::string_view name) {
    // Within a frame the name waits for the end, and a later request replaces an earlier one.
    // Outside a frame the scene is built at once.
    if (inFrame_) {
        pendingScene_ = std::string(name);
    } else {
        buildScene(std::string(name));
    }
}

void Engine::processSceneLoad() {
    if (!pendingScene_) {
        return;
    }
    std::string name = std::move(*pendingScene_);
    // Cleared before building, so that a loadScene made by the new scene is kept for the next
    // frame instead of being wiped.
    pendingScene_.reset();
    buildScene(name);
}

void Engine::buildScene(const std::string& name) {
    const SceneBuilder* builder = scenes_.find(name);
    // Looked up before anything is destroyed, so an unknown name leaves the current scene as it
    // is.
    if (!builder) {
        log_.error("scene \"" + name + "\" is not registered");
        return;
    }
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots_) {
        if (!root->survivesSceneLoad_) {
            leaving.emplace_back(*root);
        }
    }
    for (const Ref<GameObject>& object : leaving) {
        // Destroying one root may take another with it, so each is checked again before its turn.
        if (object) {
            destroyNow(*object);
        }
    }
    sceneName_ = name;
    // Opened only after the old objects are gone. It closes after the builder returns, and that is
    // when the new objects wake, with the scene name already set.
    BuildScope scope(*this);
    guarded(log_, "building scene " + name, [&] { (*builder)(*this); });
}

} // namespace engine
