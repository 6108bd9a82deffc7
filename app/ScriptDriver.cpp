/*
 * Plays a script of commands against a running engine: it feeds in input, checks what the scene
 * shows and writes pictures and dumps. Each call of beforeFrame covers one frame and either
 * continues a pending wait or input sequence, or runs commands until one needs more frames. Input
 * commands do not act at once; they queue one batch of events per frame through schedule. The
 * first failing command ends the script and leaves its reason in failure_. A log listener feeds
 * the log checks for as long as the driver lives, so the engine must outlive it.
 */
#include "app/ScriptDriver.hpp"

#include "engine/Engine.hpp"
#include "engine/Limits.hpp"
#include "engine/WorldPose.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/WorldDrawing.hpp"
#include "engine/world/WorldInput.hpp"
#include "engine/world/WorldText.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {

namespace {

using engine::GameObject;

// Lists a parent before its children. An inactive object cuts off its whole subtree, so an active
// child under an inactive parent is left out.
void activeInOrder(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        activeInOrder(object.child(i), out);
    }
}

// The numbering in findNamed counts in this order: root by root, each with its subtree.
std::vector<GameObject*> activeObjects(engine::Engine& engine) {
    std::vector<GameObject*> all;
    for (std::size_t i = 0; i < engine.rootCount(); ++i) {
        activeInOrder(engine.root(i), all);
    }
    return all;
}

// The result is empty both when there is no text and when the text itself is empty.
std::string labelOf(const GameObject& object) {
    if (auto* text = object.getComponentInChildren<engine::ui::Text>()) {
        return text->text;
    }
    return {};
}

nlohmann::json colorJson(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Builds the dump node of an object and, by recursion, of its whole subtree. Inactive objects are
// included, unlike in findNamed, so a dump can show why a name was not found.
nlohmann::json describe(engine::Engine& engine, const GameObject& object) {
    nlohmann::json node;
    node["name"] = object.name();
    node["tag"] = object.tag();
    node["active"] = object.activeSelf();
    node["activeInHierarchy"] = object.activeInHierarchy();
    nlohmann::json components = nlohmann::json::array();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        components.push_back(std::string(object.component(i).typeName()));
    }
    node["components"] = components;
    if (auto* text = object.getComponent<engine::ui::Text>()) {
        node["text"] = text->text;
        node["color"] = colorJson(text->color);
    } else if (auto* worldText = object.getComponent<engine::world::WorldText>()) {
        node["text"] = worldText->text;
        node["color"] = colorJson(worldText->color);
    }
    // On an object with both a text and an image, the image's colour replaces the text's under the
    // same key.
    if (auto* image = object.getComponent<engine::ui::Image>()) {
        node["fill"] = image->fillAmount;
        node["color"] = colorJson(image->color);
        if (!image->sprite.empty()) {
            node["sprite"] = image->sprite;
        }
    }
    auto* ui = engine.services().get<engine::ui::UiSystem>();
    // An object on the canvas gets only a rect; one drawn in the world also gets its pose. An
    // object that is neither has no rect key at all.
    if (auto rect = ui ? ui->screenRect(object) : std::nullopt) {
        node["rect"] = {rect->x, rect->y, rect->w, rect->h};
    } else if (auto shown = engine::world::WorldDrawing::screenRect(object)) {
        node["rect"] = {shown->x, shown->y, shown->w, shown->h};
        const engine::WorldPose pose = engine::WorldPose::of(object);
        node["world"] = {pose.position.x, pose.position.y};
        node["rotation"] = pose.rotation;
        node["scale"] = {pose.scale.x, pose.scale.y};
    }
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        children.push_back(describe(engine, object.child(i)));
    }
    node["children"] = children;
    return node;
}

} // namespace

ScriptDriver::ScriptDriver(engine::Engine& engine, DriverScript script, Screenshot screenshot,
                           ObjectShot objectShot)
    : engine_(engine), script_(std::move(script)), screenshot_(std::move(screenshot)),
      objectShot_(std::move(objectShot)) {
    // Lines are kept for the whole run, so expect-log and wait-log also match what was logged
    // before they were reached, though not what was logged before this constructor.
    engine_.log().setListener([this](const engine::LogLine& line) { logLines_.insert(line.text); });
}

ScriptDriver::~ScriptDriver() {
    // The listener holds this object's address, so it must be gone before the object is.
    engine_.log().setListener(nullptr);
}

// Finds the n-th active object of a name: Coin#2 is the second Coin in hierarchy order, plain Coin
// the first. Null when there are fewer.
GameObject* ScriptDriver::findNamed(engine::Engine& engine, const std::string& nameAndIndex) {
    std::string name = nameAndIndex;
    int index = 1;
    if (auto hash = nameAndIndex.rfind('#');
        hash != std::string::npos && hash + 1 < nameAndIndex.size()) {
        std::istringstream number(nameAndIndex.substr(hash + 1));
        // The suffix counts only if all of it is a number of at least 1. Otherwise, as in Coin#0
        // or Coin#2b, the # stays part of the name.
        if (int n = 0; number >> n && number.eof() && n >= 1) {
            name = nameAndIndex.substr(0, hash);
            index = n;
        }
    }
    for (GameObject* object : activeObjects(engine)) {
        // The index goes down only on a matching name, because the && stops before it on others.
        if (object->name() == name && --index == 0) {
            return object;
        }
    }
    return nullptr;
}

// Returns true when another frame should run, and false once the script is over, be it by its end,
// by quit or by a failure. Pending work goes in a fixed order: frames still owed, then a wait for
// game time, then a wait for a log line, then the next commands.
bool ScriptDriver::beforeFrame() {
    if (ended_) {
        return false;
    }
    if (framesToRun_ > 0) {
        --framesToRun_;
        // One batch per frame keeps a press and its release in separate frames. The frames command
        // comes when batches_ is empty, so its frames pass without input.
        if (!batches_.empty()) {
            if (auto* input = engine_.services().get<engine::input::Input>()) {
                for (const auto& event : batches_.front()) {
                    input->push(event);
                }
            }
            batches_.pop_front();
        }
        return true;
    }
    if (waitUntil_ >= 0) {
        // This is the engine's time, not the clock's, so the wait covers the same stretch of the
        // game however fast the frames run.
        if (engine_.time().time < waitUntil_) {
            return true;
        }
        waitUntil_ = -1;
    }
    if (waitLog_) {
        if (!logHas(waitLog_->argument)) {
            if (std::chrono::steady_clock::now() < waitLogDeadline_) {
                return true;
            }
            ended_ = true;
            return fail(*waitLog_,
                        "no log line held it within " + std::to_string(kWaitLogSeconds) + " s");
        }
        waitLog_ = nullptr;
    }
    while (next_ < script_.commands.size()) {
        // next_ moves on before the command runs, so coming back after a wait goes on with the
        // following command.
        const DriverCommand& command = script_.commands[next_++];
        if (!runChecked(command)) {
            ended_ = true;
            return false;
        }
        if (ended_) {
            return false;
        }
        // The command needs more than this moment. Calling again at once puts its first batch into
        // this very frame, and lets a log wait that is already met end without costing one.
        if (framesToRun_ > 0 || waitUntil_ >= 0 || waitLog_) {
            return beforeFrame();
        }
    }
    ended_ = true;
    return false;
}

bool ScriptDriver::runChecked(const DriverCommand& command) {
    // A command that throws is a failed line of the script, not the end of the program.
    try {
        return run(command);
    } catch (const std::exception& e) {
        return fail(command, std::string("error: ") + e.what());
    }
}

// Matches the text anywhere within a line.
bool ScriptDriver::logHas(const std::string& text) const {
    for (const std::string& line : logLines_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Always returns false, so that a check can be written as a condition followed by || fail(...) and
// returned directly.
bool ScriptDriver::fail(const DriverCommand& command, const std::string& why) {
    failure_ = "line " + std::to_string(command.line) + ": " + command.text() + ": " + why;
    return false;
}

// Owes one frame per batch; an empty batch is a frame without new input. The old queue is used up
// by now, since commands run only when no frames are owed.
void ScriptDriver::schedule(std::vector<std::vector<engine::input::InputEvent>> batches) {
    framesToRun_ = static_cast<int>(batches.size());
    batches_.assign(batches.begin(), batches.end());
}

// Only queues the tap; the events go out over the coming calls of beforeFrame. With heldFrames at
// 150 there are 1 press, 150 empty, 1 release and 1 empty batch, so 153 frames.
bool ScriptDriver::tapAt(engine::Vec2 point, int heldFrames) {
    if (!engine_.services().get<engine::input::Input>()) {
        return false;
    }
    using namespace engine::input;
    // Press, release, and one frame for what the click started.
    std::vector<std::vector<InputEvent>> batches{{PointerMove{point}, PointerDown{point}}};
    // Growing the list adds empty batches, during which the finger stays down. A negative count is
    // taken as 0, so that the press itself is kept.
    batches.resize(1 + static_cast<std::size_t>(std::max(heldFrames, 0)));
    batches.push_back({PointerUp{point}});
    batches.push_back({});
    schedule(std::move(batches));
    return true;
}

// Taps the centre of an object on the canvas, after checking that a touch there would reach it.
// The tap is refused with a reason, not sent to whatever else lies there.
bool ScriptDriver::tapObject(const DriverCommand& command, GameObject* target, int heldFrames) {
    if (!target) {
        return fail(command, "no active object of that name");
    }
    auto* ui = engine_.services().get<engine::ui::UiSystem>();
    auto rect = ui ? ui->screenRect(*target) : std::nullopt;
    if (!rect) {
        return fail(command, "the object is not on a canvas");
    }
    // A tap goes where a finger would: whatever is on top at the object's centre takes it.
    engine::Vec2 centre = rect->centre();
    // The far edges are outside: x = 1079.5 passes and x = 1080 fails.
    if (centre.x < 0 || centre.y < 0 || centre.x >= 1080 || centre.y >= 1920) {
        return fail(command, "its centre is off the screen");
    }
    GameObject* hit = ui->hitTest(centre);
    // The hit may be a part of the target, such as the label on a button, or a parent that holds
    // it. No hit at all also passes.
    bool reachable =
        !hit || hit == target || hit->isDescendantOf(*target) || target->isDescendantOf(*hit);
    if (!reachable) {
        return fail(command, "its centre is covered by " + hit->name());
    }
    if (!tapAt(rect->centre(), heldFrames)) {
        return fail(command, "there is no input");
    }
    return true;
}

// The counterpart of tapObject for things drawn in the world. A canvas object hit at the point
// always counts as a cover, and the collider found there must be on the target, below it or above
// it in the hierarchy.
bool ScriptDriver::tapWorldObject(const DriverCommand& command, GameObject* target) {
    if (!target) {
        return fail(command, "no active object of that name");
    }
    auto rect = engine::world::WorldDrawing::screenRect(*target);
    if (!rect) {
        return fail(command, "the object is not in the world");
    }
    // A finger aims at the middle of what it sees.
    const engine::Vec2 point = rect->centre();
    auto* ui = engine_.services().get<engine::ui::UiSystem>();
    if (GameObject* cover = ui ? ui->hitTest(point) : nullptr) {
        return fail(command, "its centre is covered by " + cover->name());
    }
    engine::physics::Collider* hit = engine::world::WorldInput::touchable(engine_, point);
    if (!hit) {
        return fail(command, "nothing there takes a touch");
    }
    GameObject& touched = hit->gameObject();
    if (&touched != target && !touched.isDescendantOf(*target) &&
        !target->isDescendantOf(touched)) {
        return fail(command, "its centre is covered by " + touched.name());
    }
    return tapAt(point) || fail(command, "there is no input");
}

// Several buttons may show the same label, for instance one in a dialog and one beneath it. Only a
// button that itself, or through a descendant, takes the hit at its centre qualifies, and the last
// such one wins.
GameObject* ScriptDriver::buttonShowing(const std::string& label) {
    auto* ui = engine_.services().get<engine::ui::UiSystem>();
    GameObject* found = nullptr;
    for (engine::ui::Button* button : engine_.findObjectsOfType<engine::ui::Button>()) {
        GameObject& object = button->gameObject();
        if (labelOf(object) != label) {
            continue;
        }
        auto rect = ui ? ui->screenRect(object) : std::nullopt;
        GameObject* hit = rect ? ui->hitTest(rect->centre()) : nullptr;
        if (hit && (hit == &object || hit->isDescendantOf(object))) {
            found = &object; // later in the hierarchy is drawn on top
        }
    }
    return found;
}

// Runs one command by its word. True means that it passed or was started: waits and input leave
// their state in framesToRun_, waitUntil_ or waitLog_ for beforeFrame to work off.
bool ScriptDriver::run(const DriverCommand& command) {
    const std::string& word = command.word;
    const std::string& arg = command.argument;
    if (word == "wait") {
        // The small allowance lets the wait end on a frame whose summed time falls just short
        // through rounding: from time 2, a wait of 0.5 is over at 2.499999999.
        waitUntil_ = engine_.time().time + DriverScript::number(arg).value_or(0) - 1e-9;
        return true;
    }
    if (word == "frames") {
        // Fractions are cut off, so 2.9 gives 2 frames. With 0 the next command runs within the
        // same frame.
        framesToRun_ = static_cast<int>(DriverScript::number(arg).value_or(0));
        return true;
    }
    if (word == "tap") {
        return tapObject(command, findNamed(engine_, arg));
    }
    if (word == "hold") {
        // A finger kept down for the hold time of a hold-to-confirm control, and a little more.
        constexpr int kHoldFrames = 150;
        return tapObject(command, findNamed(engine_, arg), kHoldFrames);
    }
    if (word == "tap-world") {
        return tapWorldObject(command, findNamed(engine_, arg));
    }
    if (word == "tap-text") {
        GameObject* button = buttonShowing(arg);
        return button ? tapObject(command, button)
                      : fail(command, "no active button shows that text");
    }
    if (word == "tap-at") {
        std::istringstream in(arg);
        engine::Vec2 point;
        in >> point.x >> point.y;
        return tapAt(point) || fail(command, "there is no input");
    }
    if (word == "back") {
        auto* input = engine_.services().get<engine::input::Input>();
        if (!input) {
            return fail(command, "there is no input");
        }
        // Press and release come in separate frames, followed by one without input for what they
        // started.
        schedule({{engine::input::BackDown{}}, {engine::input::BackUp{}}, {}});
        return true;
    }
    if (word == "type") {
        auto* ui = engine_.services().get<engine::ui::UiSystem>();
        if (!ui || !ui->textFocus().focused()) {
            return fail(command, "no text field has the focus");
        }
        // In pieces no longer than SDL's text events carry, cut between characters.
        constexpr std::size_t kEventBytes = 31;
        std::vector<engine::input::InputEvent> pieces;
        for (std::string_view rest = arg; !rest.empty();) {
            std::size_t take = engine::limits::cutBytes(rest, kEventBytes);
            // A cut of 0 would leave the rest unchanged and the loop would never end, so raw bytes
            // are taken instead.
            take = take == 0 ? std::min(rest.size(), kEventBytes) : take;
            pieces.push_back(engine::input::TextTyped{std::string(rest.substr(0, take))});
            rest.remove_prefix(take);
        }
        // All pieces arrive in order within one frame; the empty batch adds a frame for their
        // effect.
        schedule({std::move(pieces), {}});
        return true;
    }
    if (word == "key") {
        schedule({{engine::input::EditKeyDown{*DriverScript::editKey(arg)}}, {}});
        return true;
    }
    if (word == "drag") {
        std::istringstream in(arg);
        engine::Vec2 from, to;
        in >> from.x >> from.y >> to.x >> to.y;
        using namespace engine::input;
        constexpr int kSteps = 12;
        std::vector<std::vector<InputEvent>> batches{{PointerMove{from}, PointerDown{from}}};
        // The finger moves one twelfth of the way per frame and reaches the end point before it
        // lifts. From x = 0 to x = 120 that is 10 units a frame, and 15 frames with press, release
        // and the quiet one.
        for (int i = 1; i <= kSteps; ++i) {
            batches.push_back(
                {PointerMove{engine::Vec2::lerp(from, to, static_cast<float>(i) / kSteps)}});
        }
        batches.push_back({PointerUp{to}});
        batches.push_back({});
        schedule(std::move(batches));
        return true;
    }
    if (word == "wheel") {
        schedule({{engine::input::Wheel{static_cast<float>(DriverScript::number(arg).value_or(0))}},
                  {}});
        return true;
    }
    if (word == "shot") {
        return (screenshot_ && screenshot_(arg)) || fail(command, "the picture was not written");
    }
    if (word == "shot-of") {
        // The first space ends the object's name, so the name cannot hold one but the file path
        // can.
        auto space = arg.find(' ');
        GameObject* object = findNamed(engine_, arg.substr(0, space));
        if (!object) {
            return fail(command, "no active object of that name");
        }
        return (objectShot_ && objectShot_(*object, arg.substr(space + 1))) ||
               fail(command, "the picture was not written");
    }
    if (word == "dump") {
        return dump(arg) || fail(command, "the dump was not written");
    }
    if (word == "expect-text") {
        auto space = arg.find(' ');
        std::string name = arg.substr(0, space);
        // Everything after the first space is expected, further spaces included: Score 12 points
        // looks for the text 12 points on the object Score. The match must be exact.
        std::string expected = arg.substr(space + 1);
        GameObject* object = findNamed(engine_, name);
        if (!object) {
            return fail(command, "no active object of that name");
        }
        const std::string* shown = nullptr;
        if (auto* text = object->getComponent<engine::ui::Text>()) {
            shown = &text->text;
        } else if (auto* worldText = object->getComponent<engine::world::WorldText>()) {
            shown = &worldText->text;
        }
        if (!shown) {
            return fail(command, "the object has no text");
        }
        return *shown == expected || fail(command, "it shows '" + *shown + "'");
    }
    if (word == "expect-active") {
        return findNamed(engine_, arg) != nullptr || fail(command, "no active object of that name");
    }
    if (word == "expect-inactive") {
        // Since findNamed sees only active objects, this also passes when no object of that name
        // exists at all.
        return findNamed(engine_, arg) == nullptr ||
               fail(command, "an object of that name is active");
    }
    if (word == "expect-log") {
        // Looks once and does not wait, unlike wait-log.
        return logHas(arg) || fail(command, "no log line contains it");
    }
    if (word == "wait-log") {
        // Work off the main thread (downloads) takes real time, however fast the frames run.
        waitLog_ = &command;
        // The deadline runs on a steady clock, which changes to the system time do not move.
        // beforeFrame checks the log before the deadline, so a line that is already there ends the
        // wait at once.
        waitLogDeadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitLogSeconds);
        return true;
    }
    if (word == "quit") {
        // The command itself succeeds, and beforeFrame then ends the script because of ended_.
        // quitAsked_ tells this end apart from running out of commands.
        ended_ = true;
        quitAsked_ = true;
        return true;
    }
    return fail(command, "unknown command");
}

// Writes the scene name, the time, the frame count and the tree of all root objects as indented
// JSON.
bool ScriptDriver::dump(const std::filesystem::path& file) {
    nlohmann::json tree = nlohmann::json::array();
    for (std::size_t i = 0; i < engine_.rootCount(); ++i) {
        tree.push_back(describe(engine_, engine_.root(i)));
    }
    nlohmann::json document = {{"scene", engine_.sceneName()},
                               {"time", engine_.time().time},
                               {"frame", engine_.time().frameCount},
                               {"objects", tree}};
    // An error here is not reported by itself: if the directory is missing, opening the file fails
    // and the stream's state makes the result false.
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::ofstream out(file);
    // Scene texts may hold any bytes; the dump shows bad ones as U+FFFD.
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return static_cast<bool>(out);
}

} // namespace app
