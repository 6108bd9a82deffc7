#pragma once

#include "app/Options.hpp"
#include "app/PlatformServices.hpp"
#include "app/Presentation.hpp"
#include "app/ScriptDriver.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace apptest {

// The whole program as the player meets it, headless and offline, driven by a driver script;
// each `shot NAME` of the script calls `atShot` with NAME instead of taking a picture.
class ScriptedParty {
public:
    // `window`: the output's size in pixels, which the text is measured for.
    explicit ScriptedParty(std::pair<int, int> window = {540, 960});

    testkit::TestEngine& test() { return t_; }
    engine::Engine& engine() { return t_.engine(); }

    // Runs `script` from the start of `scene`; the driver's failure, "" when every line held.
    std::string run(const std::string& script,
                    const std::function<void(const std::string&)>& atShot = {},
                    const std::string& scene = "party");

private:
    testkit::TestEngine t_;
    app::Options options_;
    std::unique_ptr<app::Presentation> presentation_;
    std::optional<app::PlatformServices> services_;
};

} // namespace apptest
