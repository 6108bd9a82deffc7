#include "app/SdlTextEntry.hpp"

#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <cmath>

namespace app {

SdlTextEntry::SdlTextEntry(const engine::render::Renderer& renderer) : renderer_(renderer) {
    // SDL starts with text events on at a desktop; nothing is typed until a field asks.
    SDL_StopTextInput();
}

void SdlTextEntry::beginTextEntry(const engine::render::RectF& area) {
    const engine::Vec2 topLeft = renderer_.canvasToWindow({area.x, area.y});
    const engine::Vec2 bottomRight = renderer_.canvasToWindow({area.x + area.w, area.y + area.h});
    SDL_Rect rect{static_cast<int>(std::lround(topLeft.x)),
                  static_cast<int>(std::lround(topLeft.y)),
                  static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                  static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextEntry::endTextEntry() {
    SDL_StopTextInput();
}

} // namespace app
