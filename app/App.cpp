#include "app/App.hpp"

#include "app/DemoScene.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"

#include <iostream>

namespace app {

namespace {

constexpr const char* kDefaultScene = "demo";

engine::EngineConfig engineConfig(const Options& options) {
    engine::EngineConfig config;
    config.seed = options.seed;
    config.paths.dataDir = options.dataDir;
    config.paths.cacheDir = options.cacheDir;
    config.assetsDir = options.assetsDir;
    config.logFile = options.logFile;
    return config;
}

} // namespace

void registerScenes(engine::Engine& engine) {
    engine.registerScene("demo", buildDemoScene);
}

int run(const Options& options) {
    if (!options.headless) {
        std::cerr << "partygame: this build has no window yet; run it with --headless\n";
        return 2;
    }
    engine::Engine engine(engineConfig(options));
    registerScenes(engine);
    std::string scene = options.scene.empty() ? kDefaultScene : options.scene;
    if (!engine.scenes().find(scene)) {
        std::cerr << "partygame: no scene named " << scene << "\n";
        return 2;
    }
    engine.log().info("partygame " PARTYGAME_VERSION " starting scene " + scene);
    engine.loadScene(scene);

    engine::Clock clock(true);
    while (!engine.quitRequested()) {
        engine.frame(clock.nextDelta());
        if (options.seconds && engine.time().unscaledTime >= *options.seconds) {
            engine.quit();
        }
    }
    engine.applicationQuit();
    engine.log().info("partygame stopped after " + std::to_string(engine.time().frameCount) +
                      " frames");
    return 0;
}

} // namespace app
