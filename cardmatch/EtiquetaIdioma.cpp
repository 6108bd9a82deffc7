/*
 * Keeps a label in the stored language by comparing the stored index with the one last applied in
 * every update, and rewriting the text when they differ.
 */
#include "cardmatch/EtiquetaIdioma.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Text.hpp"

#include <filesystem>

namespace PairFlip {

const std::string* EtiquetaIdioma::variantFor(std::int32_t language, const Variants& variants) {
    if (language < 0 || language >= static_cast<std::int32_t>(variants.size())) {
        return nullptr;
    }
    const std::string& chosen = variants[static_cast<std::size_t>(language)];
    // An empty variant falls back to index 1, English.
    return chosen.empty() ? &variants[1] : &chosen;
}

EtiquetaIdioma& EtiquetaIdioma::attach(engine::GameObject& object, const Variants& variants) {
    auto& label = object.addComponent<EtiquetaIdioma>();
    label.variantes = variants;
    // Hidden objects wake later: their text is right before that, too.
    label.apply();
    return label;
}

void EtiquetaIdioma::awake() {
    apply();
}

void EtiquetaIdioma::onEnable() {
    apply();
}

void EtiquetaIdioma::update() {
    if (storedLanguage() != idiomaAplicado) {
        apply();
    }
}

std::int32_t EtiquetaIdioma::storedLanguage() {
    // The disk is checked on the first call and the answer kept, since update asks every frame. A
    // failed check counts as no folder.
    if (!comprobado_) {
        std::error_code error;
        sinPreferencias_ = !std::filesystem::exists(engine().paths().persistentData(), error);
        comprobado_ = true;
    }
    return sinPreferencias_ ? 0 : engine().prefs().getInt(kLanguageKey, 0);
}

void EtiquetaIdioma::apply() {
    const std::int32_t language = storedLanguage();
    // Recorded even when no variant fits, so an index such as 9 leaves the text alone and is not
    // applied again every frame.
    idiomaAplicado = language;
    auto* text = getComponent<engine::ui::Text>();
    if (const std::string* chosen = variantFor(language, variantes); text && chosen) {
        text->text = *chosen;
    }
}

} // namespace PairFlip
