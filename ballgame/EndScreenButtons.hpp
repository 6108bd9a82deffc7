#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace ballgame {

// The two invisible buttons of a plain end screen: `firstScene` above, the menu below.
void endScreenButtons(engine::Engine& engine, std::string_view firstScene);

} // namespace ballgame
