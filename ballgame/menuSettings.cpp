#include "ballgame/menuSettings.hpp"

#include "engine/ui/Gui.hpp"

namespace ballgame {

void menuSettings::drawButtons(const engine::ui::Gui& gui) {
    for (std::size_t i = 0; i < kRows; ++i) {
        if (filas[i] && gui.button(0.1f, rowTop(i), 0.8f, 0.1f)) {
            filas[i]();
        }
    }
}

} // namespace ballgame
