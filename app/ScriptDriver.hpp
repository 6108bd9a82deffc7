#pragma once

#include "app/DriverScript.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/math/Vec2.hpp"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace app {

// Runs a driver script against the live game: between frames it presses, waits, takes pictures
// and checks what the screen shows. The first failed expectation ends the run.
class ScriptDriver {
public:
    using Screenshot = std::function<bool(const std::filesystem::path&)>;
    using ObjectShot = std::function<bool(const engine::GameObject&, const std::filesystem::path&)>;

    ScriptDriver(engine::Engine& engine, DriverScript script, Screenshot screenshot,
                 ObjectShot objectShot = {});
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Called before every frame: runs commands until one needs frames to pass. False once the
    // script has ended (by quit, by its last line, or by a failure).
    bool beforeFrame();

    bool failed() const { return !failure_.empty(); }
    // The script ended with `quit`: the program ends, in a window too.
    bool quitAsked() const { return quitAsked_; }
    const std::string& failure() const { return failure_; }

    // The index-th (from 1) active object of that name, in hierarchy order; "Name#2" syntax.
    static engine::GameObject* findNamed(engine::Engine& engine, const std::string& nameAndIndex);

private:
    // False when the command failed.
    bool run(const DriverCommand& command);
    bool runChecked(const DriverCommand& command);
    bool fail(const DriverCommand& command, const std::string& why);
    // `heldFrames`: frames the finger stays down before it lifts.
    bool tapAt(engine::Vec2 point, int heldFrames = 0);
    // Input handed over one batch per frame, as a finger would give it.
    void schedule(std::vector<std::vector<engine::input::InputEvent>> batches);
    bool tapObject(const DriverCommand& command, engine::GameObject* target, int heldFrames = 0);
    // Where the object shows in the world, if a finger there would reach it.
    bool tapWorldObject(const DriverCommand& command, engine::GameObject* target);
    engine::GameObject* buttonShowing(const std::string& label);
    bool dump(const std::filesystem::path& file);
    bool logHas(const std::string& text) const;
    static constexpr int kWaitLogSeconds = 20;

    engine::Engine& engine_;
    DriverScript script_;
    Screenshot screenshot_;
    ObjectShot objectShot_;
    std::size_t next_ = 0;
    int framesToRun_ = 0;
    std::deque<std::vector<engine::input::InputEvent>> batches_;
    double waitUntil_ = -1;
    // A "wait-log" in progress: frames go on until a line holds the text, or the deadline passes.
    const DriverCommand* waitLog_ = nullptr;
    std::chrono::steady_clock::time_point waitLogDeadline_{};
    bool ended_ = false;
    bool quitAsked_ = false;
    std::string failure_;
    // Every distinct line logged so far: a line logged each frame is kept once.
    std::unordered_set<std::string> logLines_;
};

} // namespace app
