#include "app/SdlTextEvents.hpp"

#include "engine/input/Input.hpp"

#include <cstring>

namespace app {

namespace {

// SDL's text arrays end with a zero, but never trust that they are full to it.
std::string textOf(const char* text, std::size_t capacity) {
    return std::string(text, strnlen(text, capacity));
}

} // namespace

bool pushTextEvent(const SDL_Event& event, engine::input::Input& input) {
    using namespace engine::input;
    switch (event.type) {
    case SDL_TEXTINPUT:
        input.push(TextTyped{textOf(event.text.text, sizeof event.text.text)});
        return true;
    case SDL_TEXTEDITING:
        input.push(TextComposing{textOf(event.edit.text, sizeof event.edit.text)});
        return true;
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            // Held down, it goes on taking characters out.
            input.push(EditKeyDown{EditKey::Backspace});
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!event.key.repeat) {
                input.push(EditKeyDown{EditKey::Return});
            }
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

} // namespace app
