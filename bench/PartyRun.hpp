#pragma once
// The real party game as the program runs it headless (off-screen renderer, offline platform
// services, the shipped assets) or in a window, driven by a script to the screen a benchmark
// measures.
#include "app/App.hpp"
#include "app/DriverScript.hpp"
#include "app/Options.hpp"
#include "app/PlatformServices.hpp"
#include "app/Presentation.hpp"
#include "app/ScriptDriver.hpp"
#include "engine/Engine.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace benchkit {

// First start in English up to the first question of the first category, its panel open.
inline const char* const kToQuestionPanel = R"(wait 5.5
tap FirstLanguage_en
wait 2.8
tap AcceptPolicyButton
wait 1
tap PlayButton
wait 1
tap CategoryButton(Clone)#1
wait 2
expect-active QuestionText
expect-active QuestionCounter
)";

class PartyRun {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // `assets`: the folder the game reads; empty: the shipped assets. `window`: in a window (a
    // display, or SDL's offscreen video driver when SDL_VIDEODRIVER names it), frames unpaced.
    explicit PartyRun(int width = 540, int height = 960, std::filesystem::path assets = {},
                      bool window = false)
        : window_(window) {
        engine::EngineConfig config;
        config.seed = 7;
        config.paths = {folder_.path() / "data", folder_.path() / "cache"};
        config.echoLog = false;
        config.assetsDir = std::move(assets);
        engine_ = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = !window;
        options.offline = true;
        options.windowWidth = width;
        options.windowHeight = height;
        options.deviceLanguage = "en-US";
        presentation_ = app::Presentation::create(*engine_, options);
        if (!presentation_) {
            throw std::runtime_error(window ? "no window" : "no off-screen renderer");
        }
        if (window) {
            // A benchmark measures the frame's work, not the wait for the display's next period.
            presentation_->stopPacing();
        }
        platform_ = std::make_unique<app::PlatformServices>(*engine_, options);
        app::registerScenes(*engine_);
        engine_->loadScene("party");
    }

    // Runs the script to its end, as the program's loop would.
    void drive(const std::string& script) {
        app::ScriptDriver driver(
            *engine_, app::DriverScript::parse(script),
            [this](const std::filesystem::path& file) { return presentation_->screenshot(file); });
        while (driver.beforeFrame()) {
            frame();
        }
        if (driver.failed()) {
            throw std::runtime_error("script failed: " + driver.failure());
        }
    }

    // One frame as the program's loop runs it.
    void frame() {
        if (window_) {
            presentation_->pumpEvents();
        }
        platform_->poll();
        engine_->frame(kStep);
    }

    engine::Engine& engine() { return *engine_; }
    app::Presentation& presentation() { return *presentation_; }

private:
    bool window_;
    testkit::TempFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::Presentation> presentation_;
    std::unique_ptr<app::PlatformServices> platform_;
};

} // namespace benchkit
