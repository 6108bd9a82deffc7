#include "ballgame/menuTienda.hpp"

#include "ballgame/botonGeneric.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Gui.hpp"

namespace ballgame {

void menuTienda::drawButtons(engine::ui::Gui& gui) {
    const std::array<Object*, 4> packs{&botonMonedas, &botonMontonDeMonedas, &botonBolsaDeMonedas,
                                       &botonCofreDeMonedas};
    const std::array<float, 4> tops{0.29f, 0.46f, 0.63f, 0.81f};
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (!gui.button(0.08f, tops[i], 0.84f, 0.15f, packs[i]->get())) {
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
