#include "ballgame/menuTienda.hpp"

#include "ballgame/botonGeneric.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/UiSystem.hpp"

namespace ballgame {

MenuPanel::Area menuTienda::largeCardArea(std::size_t i, float textScale) {
    const float height = 215 * textScale / 1920;
    const float gap = 20.0f / 1920;
    return {0.04f, kPacksTop + (height + gap) * static_cast<float>(i), 0.92f, height};
}

void menuTienda::drawButtons(engine::ui::Gui& gui) {
    auto* ui = engine().services().get<engine::ui::UiSystem>();
    const float scale = ui ? ui->readability().textScale : 1;
    const std::array<Object*, 4> packs{&botonMonedas, &botonMontonDeMonedas, &botonBolsaDeMonedas,
                                       &botonCofreDeMonedas};
    const std::array<float, 4> tops{0.29f, 0.46f, 0.63f, 0.81f};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        Area at{0.08f, tops[i], 0.84f, 0.15f};
        if (scale > 1) {
            // The cards stand one under the other with larger text: the taps go with them.
            constexpr float kPad = 0.005f;
            at = largeCardArea(i, scale);
            at = {at.x - kPad, at.y - kPad, at.w + 2 * kPad, at.h + 2 * kPad};
            // The cards' area may have moved down, clear of a notice: the taps go with it (not
            // with a card, which shrinks while pressed).
            const engine::GameObject* pack = packs[i]->get();
            if (const engine::GameObject* area = pack ? pack->parent() : nullptr; area && ui) {
                if (const auto r = ui->screenRect(*area)) {
                    at.y += r->y / engine::ui::kCanvasHeight - kPacksTop;
                }
            }
        }
        if (!gui.button(at.x, at.y, at.w, at.h, packs[i]->get())) {
            continue;
        }
        if (engine::GameObject* pack = packs[i]->get()) {
            if (auto* effect = pack->getComponent<botonGeneric>()) {
                effect->pulsarBotonGenerico();
            }
        }
        if (accionesPaquetes[i]) {
            accionesPaquetes[i]();
        }
    }
}

} // namespace ballgame
