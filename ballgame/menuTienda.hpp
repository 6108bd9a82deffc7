#pragma once

#include "ballgame/MenuPanel.hpp"

#include <array>
#include <functional>

namespace ballgame {

// The shop panel: four packs under a close button.
class menuTienda : public engine::ComponentOf<menuTienda, MenuPanel> {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object botonMonedas;
    Object botonMontonDeMonedas;
    Object botonBolsaDeMonedas;
    Object botonCofreDeMonedas;
    // What each pack gives, top to bottom, run after its press effect; set by the scene.
    std::array<std::function<void()>, 4> accionesPaquetes;

    // Where the i-th pack's card shows with larger text: across the panel, one under another.
    static Area largeCardArea(std::size_t i, float textScale);
    // The top of the area the cards stand in, in fractions of the screen: the first card's top
    // with larger text.
    static constexpr float kPacksTop = 430.0f / 1920;

protected:
    Area closeArea() const override { return {0.01f, 0.015f, 0.13f, 0.08f}; }
    void drawButtons(engine::ui::Gui& gui) override;
};

} // namespace ballgame
