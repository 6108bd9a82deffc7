#pragma once

#include <SDL_events.h>

namespace engine::input {
class Input;
}

namespace app {

// Hands typing (committed and composing text) and the editing keys to the input queue; false
// when the event is none of those.
bool pushTextEvent(const SDL_Event& event, engine::input::Input& input);

} // namespace app
