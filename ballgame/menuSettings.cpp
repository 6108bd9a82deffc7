#include "ballgame/menuSettings.hpp"

#include "engine/ui/Gui.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

namespace ballgame {

MenuPanel::Area menuSettings::rowArea(std::size_t i, float textScale) {
    constexpr float kHeight = 0.1f;
    constexpr float kGap = 0.01f;
    const float height = kHeight * std::clamp(textScale, 1.0f, 2.0f);
    return {0.1f, 0.12f + (height + kGap) * static_cast<float>(i), 0.8f, height};
}

void menuSettings::drawButtons(engine::ui::Gui& gui) {
    auto* ui = engine().services().get<engine::ui::UiSystem>();
    const float scale = ui ? ui->readability().textScale : 1;
    for (std::size_t i = 0; i < kRows; ++i) {
        Area row = rowArea(i, scale);
        // With larger text the rows may move down, clear of a notice: the taps go where a row
        // is drawn, not into the margin above it that the notice may cover.
        if (engine::GameObject* drawn = filasDibujadas[i].get(); drawn && ui && scale > 1) {
            if (const auto r = ui->screenRect(*drawn)) {
                row.y = r->y / engine::ui::kCanvasHeight;
                row.h = r->h / engine::ui::kCanvasHeight;
            }
        }
        if (filas[i] && row.y + row.h <= 1 &&
            gui.button(row.x, row.y, row.w, row.h, filasDibujadas[i].get())) {
            filas[i]();
        }
    }
}

} // namespace ballgame
