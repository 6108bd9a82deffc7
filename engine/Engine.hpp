#pragma once

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/NotificationHub.hpp"
#include "engine/Paths.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Routines.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Services.hpp"
#include "engine/Time.hpp"
#include "engine/TimedCalls.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs;

struct EngineConfig {
    std::optional<std::uint64_t> seed;
    PathOverrides paths;
    std::filesystem::path assetsDir;
    // Makes what every asset read goes through, given the engine's log (the program's is the
    // loader of engine/assets); none: plain files.
    std::function<std::shared_ptr<const AssetSource>(Log&)> assetSource;
    std::filesystem::path logFile;
    bool echoLog = true;
    LogLevel logLevel = LogLevel::Info;
    bool captureLog = false;
};

// A part of the frame that lives outside the engine core (input, physics, tweens, rendering).
class FrameStage {
public:
    virtual ~FrameStage() = default;
    virtual void run(Engine& engine) = 0;
};

struct FrameStages {
    FrameStage* input = nullptr;
    FrameStage* physics = nullptr;
    FrameStage* tweens = nullptr;
    FrameStage* render = nullptr;
};

// Owns every scene object and runs the frame. Nothing of a game lives outside it, so one engine
// can follow another in the same process.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of `original` with its components, under `parent` (null: a root).
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);

    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }

    // --- lookups: active objects only, in hierarchy order
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;
    template <class T>
    T* findObjectOfType() const;

    // --- scenes
    void registerScene(std::string name, SceneBuilder builder) {
        scenes_.add(std::move(name), std::move(builder));
    }
    void registerSceneFamily(SceneFamily family) { scenes_.addFamily(std::move(family)); }
    // Takes effect at the end of the frame; outside a frame, at once.
    void loadScene(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    const SceneRegistry& scenes() const { return scenes_; }

    // While one of these lives, new components wait to wake until the last one ends, so a builder
    // can set their fields first.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };
    bool building() const { return buildDepth_ > 0; }

    // --- the frame
    void frame(double deltaSeconds);
    bool inFrame() const { return inFrame_; }
    FrameStages& stages() { return stages_; }
    // Calls onGui of every active, enabled component; the render stage decides when.
    void runGui();

    // Changes whenever the hierarchy, an active flag, an enabled flag or the set of components
    // changes, so that what is found by walking the scene can be kept until it does.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // --- app
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Tells every component that the app is closing (once).
    void applicationQuit();

    // --- shared facilities
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    // The same log, for a worker that may still write after the engine has gone.
    std::shared_ptr<Log> sharedLog() const { return logOwner_; }
    NotificationHub& hub() { return hub_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    Routines& routines() { return routines_; }
    const Paths& paths() const { return paths_; }
    const Resources& resources() const { return resources_; }
    Prefs& prefs();
    Services& services() { return services_; }

private:
    friend class Component;
    friend class GameObject;

    void wakeTree(GameObject& top);
    void wake(Component& component);
    void sleepTree(GameObject& top);
    void sleep(Component& component);
    void onActiveChanged(GameObject& object, bool wasActive);
    void onEnabledChanged(Component& component);
    void structureChanged() { ++structureVersion_; }
    void runPendingStarts();
    void runUpdates();
    void processDestructions();
    void destroyNow(GameObject& object);
    void destroyNow(Component& component);
    void finalise(GameObject& object);
    void processSceneLoad();
    void buildScene(const std::string& name);
    void endBuild();
    std::unique_ptr<GameObject> copyTree(const GameObject& original, detail::RemapSession& session);
    void adopt(std::unique_ptr<GameObject> object, GameObject* parent, int index = -1);

    template <class F>
    void visitActive(F&& visit) const;

    // The components of active objects whose class has one of the frame's calls, in hierarchy
    // order, kept until the structure changes; `due` is reused from frame to frame.
    struct FramePass {
        explicit FramePass(unsigned frameCall) : call(frameCall) {}
        unsigned call;
        std::uint64_t listedAt = ~std::uint64_t{0};
        std::vector<Component*> listed;
        std::vector<Component*> due;
    };
    // The pass's components that are due now (enabled, and started when `needsStart`), taken
    // out of the pass until handed back with `endPass`.
    std::vector<Component*> beginPass(FramePass& pass, bool needsStart);
    static void endPass(FramePass& pass, std::vector<Component*> due);

    // On the heap, so that a worker finishing after the engine (the sound device's) can still log.
    std::shared_ptr<Log> logOwner_ = std::make_shared<Log>();
    Log& log_ = *logOwner_;
    Time time_;
    Random random_;
    Paths paths_;
    Resources resources_;
    TimedCalls timedCalls_;
    Routines routines_;
    NotificationHub hub_;
    SceneRegistry scenes_;
    Services services_;
    std::unique_ptr<Prefs> prefs_;
    FrameStages stages_;
    FramePass updatePass_{kCallsUpdate};
    FramePass guiPass_{kCallsGui};

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    std::uint64_t structureVersion_ = 0;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitAnnounced_ = false;
    bool tearingDown_ = false;
};

template <class F>
void Engine::visitActive(F&& visit) const {
    // Depth-first in hierarchy order, skipping inactive branches.
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        stack.push_back(it->get());
    }
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf()) {
            continue;
        }
        if (!visit(*o)) {
            return;
        }
        for (std::size_t i = o->childCount(); i-- > 0;) {
            stack.push_back(&o->child(i));
        }
    }
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> found;
    visitActive([&](GameObject& o) {
        for (T* t : o.getComponents<T>()) {
            found.push_back(t);
        }
        return true;
    });
    return found;
}

template <class T>
T* Engine::findObjectOfType() const {
    T* found = nullptr;
    visitActive([&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

} // namespace engine
