/*
 * Builds a headless, offline game around a test engine and plays driver scripts against it. The
 * constructor sets up the presentation, the platform services and the scenes but loads none, so a
 * caller can still change preferences or add objects. run() then loads the scene and alternates
 * the driver with single engine steps until the script is over.
 */
#include "tests/app/ScriptedParty.hpp"

#include "app/App.hpp"
#include "app/DriverScript.hpp"

namespace apptest {

ScriptedParty::ScriptedParty(std::pair<int, int> window) {
    options_.headless = true;
    options_.windowWidth = window.first;
    options_.windowHeight = window.second;
    options_.offline = true;
    presentation_ = app::Presentation::create(t_.engine(), options_);
    services_.emplace(t_.engine(), options_);
    app::registerScenes(t_.engine());
}

std::string ScriptedParty::run(const std::string& script,
                               const std::function<void(const std::string&)>& atShot,
                               const std::string& scene) {
    // Returned as a failure text, so a test that expects "" fails here.
    if (!presentation_) {
        return "no presentation";
    }
    app::ScriptDriver driver(t_.engine(), app::DriverScript::parse(script),
                             [&](const std::filesystem::path& file) {
                                 if (atShot) {
                                     atShot(file.stem().string());
                                 }
                                 return true;
                             });
    t_->loadScene(scene);
    while (driver.beforeFrame()) {
        t_.step();
    }
    return driver.failure();
}

} // namespace apptest
