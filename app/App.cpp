/*
 * Takes the program from parsed options to an exit status. run() prepares what must exist before
 * the engine does (signal handling, the parsed script, usable folders, the instance lock) and
 * turns an escaped exception into a status. runGame() then fills the engine's services, registers
 * the scenes, loads one and repeats event pumping, script step and engine frame until a quit
 * request, a signal or the script ends the loop. Problems found at startup give status 2, a failed
 * script 1.
 */
#include "app/App.hpp"

#include "app/AlreadyRunningScene.hpp"
#include "app/DemoScene.hpp"
#include "app/GalleryScene.hpp"
#include "app/InstanceLock.hpp"
#include "app/PlatformServices.hpp"
#include "app/Presentation.hpp"
#include "app/ScriptDriver.hpp"
#include "app/StopSignals.hpp"
#include "app/WorldGalleryScene.hpp"
#include "ballgame/scene/LevelScene.hpp"
#include "ballgame/scene/MenuScene.hpp"
#include "cardmatch/scene/CardMatchScene.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "party/scene/BootScene.hpp"
#include "party/scene/PartyScene.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/LaunchInfo.hpp"
#include "platform/ReadingSettings.hpp"
#include "shell/SystemNotice.hpp"

#include <iostream>

namespace app {

namespace {

constexpr const char* kDefaultScene = "boot";
// As sysexits names an internal software error.
constexpr int kUncaughtExceptionStatus = 70;
constexpr int kAlreadyRunningStatus = 3;
constexpr const char* kAlreadyRunningScene = "already_running";

engine::EngineConfig engineConfig(const Options& options) {
    engine::EngineConfig config;
    config.seed = options.seed;
    config.paths.dataDir = options.dataDir;
    config.paths.cacheDir = options.cacheDir;
    config.assetsDir = options.assetsDir;
    // The loader takes a log, and none exists yet at this point, so the config carries a function
    // that receives the engine's log instead of a finished loader.
    config.assetSource = [](engine::Log& log) {
        return std::make_shared<const engine::assets::AssetLoader>(log);
    };
    config.logFile = options.logFile;
    config.logLevel = options.logLevel;
    return config;
}

// Has to run before a scene is built: buildAlreadyRunningScene() reads the language from this
// service.
void addDeviceInfo(engine::Engine& engine, const Options& options) {
    auto device = std::make_shared<platform::DeviceInfo>();
    // A language given in the options wins; the environment is asked only when that option is
    // empty.
    device->language = options.deviceLanguage.empty()
                           ? platform::DeviceInfo::languageFromEnvironment()
                           : options.deviceLanguage;
    engine.services().set(device);
}

} // namespace

// The names are the ones options.scene may hold. runGame() calls this before it looks a name up,
// so a scene left out here cannot be started.
void registerScenes(engine::Engine& engine) {
    engine.registerScene("demo", buildDemoScene);
    engine.registerScene("gallery", buildGalleryScene);
    engine.registerScene("world", buildWorldGalleryScene);
    engine.registerScene("cardmatch", PairFlip::buildCardMatchScene);
    engine.registerScene("party", party::buildPartyScene);
    engine.registerScene("boot", party::buildBootScene);
    engine.registerScene(kAlreadyRunningScene, buildAlreadyRunningScene);
    ballgame::registerBallScenes(engine);
    ballgame::registerBallMenuScenes(engine);
}

namespace {

int runGame(engine::Engine& engine, const Options& options, std::optional<DriverScript> script,
            bool alreadyRunning);

} // namespace

int run(const Options& options) {
    // Constructed first and kept until run() returns, so it covers script loading, the engine's
    // construction, the loop and the teardown.
    const StopSignals stopSignals;
    std::optional<DriverScript> script;
    if (!options.scriptFile.empty()) {
        // Parsed before the engine exists, so a mistake in the script ends the run before any
        // scene or window is made.
        script = DriverScript::load(options.scriptFile);
        if (!script->error.empty()) {
            std::cerr << "partygame: " << options.scriptFile.string() << ": " << script->error
                      << "\n";
            return 2;
        }
    }

    const engine::EngineConfig config = engineConfig(options);
    if (const std::string missing = engine::Paths::resolve(config.paths).missing();
        !missing.empty()) {
        std::cerr << "partygame: " << missing << "\n";
        return 2;
    }
    // Before the store opens: a second game must not read or write it behind the first one.
    const InstanceLock lock(engine::Paths::resolve(config.paths).persistentData());
    // Declared after the lock and therefore destroyed before it: the folder stays locked until the
    // engine has finished with its files.
    engine::Engine engine(config);
    // The engine lives outside the try block, so its log can still be used in the handlers below.
    try {
        return runGame(engine, options, std::move(script),
                       lock.state() == InstanceLock::State::Busy);
    } catch (const std::exception& e) {
        engine.log().error(std::string("partygame stopped by an uncaught exception: ") + e.what());
    } catch (...) {
        engine.log().error("partygame stopped by an uncaught exception of unknown type");
    }
    return kUncaughtExceptionStatus;
}

namespace {

int runGame(engine::Engine& engine, const Options& options, std::optional<DriverScript> script,
            bool alreadyRunning) {
    addDeviceInfo(engine, options);
    std::unique_ptr<Presentation> presentation = Presentation::create(engine, options);
    if (!presentation) {
        std::cerr << "partygame: no display available: start it with --headless to run without a "
                     "window\n";
        return 2;
    }
    // Stays empty in a second instance, which is why the loop tests it before calling poll().
    std::optional<PlatformServices> platformServices;
    registerScenes(engine);
    std::string scene = options.scene.empty() ? kDefaultScene : options.scene;
    if (alreadyRunning) {
        engine.log().warning("partygame is already running on the data folder " +
                             engine.paths().persistentData().string() +
                             "; this one says so and stops");
        // Replaces even a scene asked for in the options.
        scene = kAlreadyRunningScene;
    } else {
        platformServices.emplace(engine, options);
        shell::SystemNotice::create(engine);
        platform::reading::apply(engine);
    }
    // Checked after the override and before loadScene(), so a mistyped scene name ends with a
    // message and status 2.
    if (!engine.scenes().find(scene)) {
        std::cerr << "partygame: no scene named " << scene << "\n";
        return 2;
    }
    // Set before loadScene(), so code of the scene can already ask which scene the run began with.
    engine.services().set(std::make_shared<platform::LaunchInfo>(platform::LaunchInfo{scene}));
    engine.log().info("partygame " PARTYGAME_VERSION " starting scene " + scene);
    const std::filesystem::path& assets = engine.resources().root();
    std::error_code ec;
    // With an error code passed in, is_directory() answers false for a missing or unreadable path
    // instead of throwing. The run then goes on, with an error line in the log.
    if (std::filesystem::is_directory(assets / "TXTs", ec)) {
        engine.log().info("assets from " + assets.string());
    } else {
        engine.log().error("no assets in " + assets.string() + "; start with --assets DIR");
    }
    engine.loadScene(scene);

    // Declared after the presentation, which its callbacks use by reference, so the driver is
    // destroyed first.
    std::unique_ptr<ScriptDriver> driver;
    if (script) {
        driver = std::make_unique<ScriptDriver>(
            engine, std::move(*script),
            [&](const std::filesystem::path& file) { return presentation->screenshot(file); },
            [&](const engine::GameObject& object, const std::filesystem::path& file) {
                return presentation->screenshotObject(object, 512, file);
            });
    }

    engine::Clock clock(options.headless);
    // Turns false when the script is over, so beforeFrame() is not called again while a window
    // stays open for the player.
    bool driving = driver != nullptr;
    while (!engine.quitRequested() && StopSignals::caught() == 0) {
        presentation->pumpEvents();
        if (platformServices) {
            platformServices->poll();
        }
        if (driving && !driver->beforeFrame()) {
            driving = false;
            // A finished script ends a headless run; a window stays for the player unless the
            // script said quit.
            if (driver->failed() || options.headless || driver->quitAsked()) {
                break;
            }
        }
        engine.frame(clock.nextDelta());
        // Tested after the frame, so even a limit of 0 runs one frame. At 1/60 s a step, a limit
        // of 2 seconds takes about 120 frames.
        if (options.seconds && engine.time().unscaledTime >= *options.seconds) {
            engine.quit();
        }
    }
    // Reached whether the loop ended by its condition or by a break, so the engine gets its
    // closing call before the exit status is chosen.
    engine.applicationQuit();
    // Tested before the script's result, so a signal outranks a failed script. SIGTERM, number 15,
    // gives status 144 - 1 = 143, the way shells report it.
    if (const int signal = StopSignals::caught(); signal != 0) {
        engine.log().info(std::string("partygame stopped by ") + StopSignals::name(signal) +
                          " after " + std::to_string(engine.time().frameCount) + " frames");
        return 128 + signal;
    }
    engine.log().info("partygame stopped after " + std::to_string(engine.time().frameCount) +
                      " frames");
    // A script failure in turn outranks the status for a second instance, which is returned only
    // when nothing else went wrong.
    if (driver && driver->failed()) {
        std::cerr << "partygame: script failed: " << driver->failure() << "\n";
        return 1;
    }
    return alreadyRunning ? kAlreadyRunningStatus : 0;
}

} // namespace

} // namespace app
