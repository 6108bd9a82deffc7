/*
 * Builds the game buttons once, at start: each index of the parallel arrays is written into its
 * template, and the template is then cloned under this object. The shortest array decides how many
 * indexes are visited, so no array is read past its end. The content height is set last, from that
 * same number. Because the writes go into the template itself, entries that share a template build
 * on what the earlier ones left there.
 */
#include "promo/PanelBotones.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "promo/ModificadorBoton.hpp"
#include "promo/UiParts.hpp"

#include <algorithm>

namespace promo {

using parts::setSprite;
using parts::setText;

std::size_t PanelBotones::completeEntries() const {
    return std::min({botonPrefab.size(), titulo.size(), enlaceApp.size(), icono.size(),
                     categoria.size(), iconoPegi.size(), valoracion.size(), pago.size()});
}

std::size_t PanelBotones::longestEntries() const {
    return std::max({botonPrefab.size(), titulo.size(), enlaceApp.size(), icono.size(),
                     categoria.size(), iconoPegi.size(), valoracion.size(), pago.size()});
}

void PanelBotones::start() {
    const std::size_t count = completeEntries();
    if (count != longestEntries()) {
        engine().log().warning("PanelBotones on " + gameObject().name() +
                               ": its lists differ in length; only the " + std::to_string(count) +
                               " complete entries are built");
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* templateObject = botonPrefab[i].get();
        auto* parts = templateObject ? templateObject->getComponent<ModificadorBoton>() : nullptr;
        // An entry without a usable template gets no button, yet it still counts towards the
        // height below.
        if (!parts) {
            continue;
        }
        setText(parts->tituloPrefab, titulo[i]);
        parts->enlaceAppPrefab = enlaceApp[i];
        setSprite(parts->iconoPrefab, icono[i]);
        setText(parts->categoriaPrefab, categoria[i]);
        setSprite(parts->iconoPegiPrefab, iconoPegi[i]);
        setText(parts->valoracionPrefab, valoracion[i]);
        // A payment text other than kFree or kPaid keeps whatever colour the template holds at
        // that moment.
        if (engine::ui::Text* label = parts->sistemaPago.get()) {
            label->text = pago[i];
            if (pago[i] == kFree) {
                label->color = {0, 1, 0, 1};
            } else if (pago[i] == kPaid) {
                label->color = {1, 0, 1, 1};
            }
        }
        engine().instantiate(*templateObject, &gameObject());
    }
    const auto* grid = getComponent<engine::ui::GridLayoutGroup>();
    const float row = grid ? grid->cellSize.y + grid->spacing.y : 0;
    // Half a row per button, as for two columns: 5 buttons with cell height 100 and spacing 10
    // give 110 x 5 x 0.5 = 275. Without a grid the height is 0.
    valorContent = row * static_cast<float>(count) * 0.5f;
    gameObject().rect().sizeDelta.y = valorContent;
}

} // namespace promo
