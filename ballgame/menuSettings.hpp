#pragma once

#include "ballgame/MenuPanel.hpp"

#include <array>
#include <functional>

namespace ballgame {

// The settings panel: eight rows under a close button. A row responds only when the scene has
// given it something to do.
class menuSettings : public engine::ComponentOf<menuSettings, MenuPanel> {
public:
    static constexpr std::size_t kRows = 8;

    std::array<std::function<void()>, kRows> filas;

    // The top of row `i` as a fraction of the screen's height.
    static float rowTop(std::size_t i) { return 0.12f + 0.11f * static_cast<float>(i); }

protected:
    Area closeArea() const override { return {0.01f, 0.01f, 0.13f, 0.1f}; }
    void drawButtons(const engine::ui::Gui& gui) override;
};

} // namespace ballgame
