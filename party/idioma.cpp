/*
 * Stores the chosen language and refreshes what depends on it a little later. Each language
 * operation goes through `choose`, which writes the index first and then schedules
 * `CambiandoLosIdiomasDeTextos`; that one updates tagged logos, then tagged texts, then the
 * panel's position.
 */
#include "party/idioma.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "party/CambioIcono.hpp"
#include "party/Idiomas.hpp"
#include "party/cambioTexto.hpp"

namespace party {

void idioma::declareOperations(engine::OperationTable& table) {
    table.add("IdiomaSpain", &idioma::IdiomaSpain);
    table.add("IdiomaIngles", &idioma::IdiomaIngles);
    table.add("IdiomaFrances", &idioma::IdiomaFrances);
    table.add("IdiomaAleman", &idioma::IdiomaAleman);
    table.add("IdiomaChino", &idioma::IdiomaChino);
    table.add("IdiomaItaliano", &idioma::IdiomaItaliano);
    table.add("IdiomaPortugues", &idioma::IdiomaPortugues);
    table.add("CambiandoLosIdiomasDeTextos", &idioma::CambiandoLosIdiomasDeTextos);
    table.add("ConfiguraPanelAlto", &idioma::ConfiguraPanelAlto);
}

void idioma::choose(int index) {
    engine().prefs().setInt(idiomas::kKey, index);
    // Scheduled under the name that `declareOperations` adds. The refresh takes no index: the
    // texts read the stored one when it runs, so the store must be written before.
    invoke("CambiandoLosIdiomasDeTextos", 0.2);
}

void idioma::CambiandoLosIdiomasDeTextos() {
    for (engine::GameObject* logo : engine().findAllWithTag("LOGOTIPO")) {
        // The tag alone does not promise the component; tagged objects without it are passed over,
        // here and for the texts below.
        if (auto* icon = logo->getComponent<CambioIcono>()) {
            icon->CompruebaIcono();
        }
    }
    for (engine::GameObject* text : engine().findAllWithTag("TEXTO_IDIOMA")) {
        if (auto* localised = text->getComponent<cambioTexto>()) {
            localised->CompruebaIdioma();
        }
    }
    ConfiguraPanelAlto();
}

void idioma::ConfiguraPanelAlto() {
    if (contentPolitica) {
        // Replaces the whole local position, so x and z go back to 0 as well.
        contentPolitica->transform().localPosition = {0, posicionY, 0};
    }
}

} // namespace party
