/*
 * Fills the catalogue component on the same object with its genre names and its free and paid
 * labels in the stored language. It all happens once, in awake, and an object without a catalogue
 * is left alone.
 */
#include "party/IdiomaCatalogo.hpp"

#include "engine/Engine.hpp"
#include "party/Idiomas.hpp"
#include "promo/ListadoJuegos.hpp"

namespace party {

namespace {

// The stored language's variant, English when that one is empty.
const std::string& pick(const Localised& text, std::size_t language) {
    // With language 5 and no Italian text, entry 1 is returned, so a missing translation shows
    // English rather than a blank label.
    return text[language].empty() ? text[1] : text[language];
}

} // namespace

void IdiomaCatalogo::awake() {
    auto* catalogue = getComponent<promo::ListadoJuegos>();
    if (!catalogue) {
        return;
    }
    const auto language = static_cast<std::size_t>(idiomas::stored(engine().prefs()));
    for (int i = 0; i < promo::Item::kCategorias; ++i) {
        // Genres for which the catalogue gives no label are skipped.
        if (std::string* label =
                catalogue->genreLabel(static_cast<promo::Item::TIPO_CATEGORIA>(i))) {
            *label = pick(generos[static_cast<std::size_t>(i)], language);
        }
    }
    catalogue->TextoGratis = pick(gratis, language);
    catalogue->textoDePago = pick(pago, language);
}

} // namespace party
