/*
 * Writes a question into the share layout, then has the logo and the remaining texts refresh
 * themselves through their own components.
 */
#include "party/ConfiguraPregunta.hpp"

#include "engine/ui/Text.hpp"
#include "party/CambioIcono.hpp"
#include "party/cambioTexto.hpp"

namespace party {

void ConfiguraPregunta::muestraPregunta(const std::string& question) {
    // An object that lacks the expected component is skipped as well, without a warning.
    if (auto* text = nombre ? nombre->getComponent<engine::ui::Text>() : nullptr) {
        text->text = question;
    }
    if (auto* icon = logotipo ? logotipo->getComponent<CambioIcono>() : nullptr) {
        icon->CompruebaIcono();
    }
    for (const auto& other : otrosTextos) {
        if (auto* localised = other ? other->getComponent<cambioTexto>() : nullptr) {
            localised->CompruebaIdioma();
        }
    }
}

} // namespace party
