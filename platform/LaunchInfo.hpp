#pragma once

#include <string>

namespace platform {

// How the app was started: a game reached from the party game's menu goes back there, one
// started on its own quits.
struct LaunchInfo {
    std::string firstScene;
};

} // namespace platform
