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
    // What shows each row.
    std::array<engine::Ref<engine::GameObject>, kRows> filasDibujadas;

    // Row `i` in fractions of the screen. Larger text makes the rows taller, so that their
    // texts can grow; at the normal size they are 0.1 high, 0.11 apart.
    static Area rowArea(std::size_t i, float textScale);
    // How far below its area's top a row is drawn, in fractions of the screen.
    static constexpr float kRowInset = 0.015f;

protected:
    Area closeArea() const override { return {0.01f, 0.01f, 0.13f, 0.1f}; }
    void drawButtons(engine::ui::Gui& gui) override;
};

} // namespace ballgame
