/*
 * Keeps the Text on this object in the stored language. `awake` and `start` apply it outright,
 * while `onEnable` and `update` first compare the stored index with `indexIdioma`, the one last
 * applied. All of them end in `CompruebaIdioma`, which picks the variant but leaves `indexIdioma`
 * for its callers to set.
 */
#include "party/cambioTexto.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "party/Idiomas.hpp"

namespace party {

void cambioTexto::declareOperations(engine::OperationTable& table) {
    table.add("CompruebaIdioma", &cambioTexto::CompruebaIdioma);
    table.add("TextoIdiomaComun", &cambioTexto::TextoIdiomaComun);
}

// The index order here must match `setVariants` and the numbers that `idioma` passes to `choose`.
// Anything outside 0 to 6 gives null.
const std::string* cambioTexto::variant(int index) const {
    switch (index) {
    case 0:
        return &TextoSpain;
    case 1:
        return &TextoIngles;
    case 2:
        return &TextoFrances;
    case 3:
        return &TextoAleman;
    case 4:
        return &TextoChino;
    case 5:
        return &TextoItaliano;
    case 6:
        return &TextoPortugues;
    default:
        return nullptr;
    }
}

void cambioTexto::setVariants(const std::string (&variants)[7]) {
    TextoSpain = variants[0];
    TextoIngles = variants[1];
    TextoFrances = variants[2];
    TextoAleman = variants[3];
    TextoChino = variants[4];
    TextoItaliano = variants[5];
    TextoPortugues = variants[6];
}

void cambioTexto::show(const std::string& text) {
    if (auto* target = getComponent<engine::ui::Text>()) {
        target->text = text;
    }
}

void cambioTexto::CompruebaIdioma() {
    int language = idiomas::stored(engine().prefs());
    const std::string* text = variant(language);
    if (!text) {
        return; // an index no language has: keep what is shown
    }
    // Only indices from 2 up fall back: 3 with an empty `TextoAleman` shows `TextoIngles`, whereas
    // an empty variant 0 or 1 is shown empty.
    if (language >= 2 && text->empty()) {
        TextoIdiomaComun();
        return;
    }
    show(*text);
}

void cambioTexto::TextoIdiomaComun() {
    show(TextoIngles);
}

void cambioTexto::applyStored() {
    indexIdioma = idiomas::stored(engine().prefs());
    CompruebaIdioma();
}

void cambioTexto::awake() {
    applyStored();
}

void cambioTexto::start() {
    applyStored();
}

void cambioTexto::onEnable() {
    // A text enabled after a change shows the new language before its first frame is drawn.
    if (indexIdioma != idiomas::stored(engine().prefs())) {
        applyStored();
    }
}

void cambioTexto::update() {
    const engine::Prefs& prefs = engine().prefs();
    // Spares most frames the language lookup. The index is compared too because it is public: a
    // value written from outside that differs from the stored language makes the text be set
    // again.
    if (prefs.revision() == seenRevision_ && indexIdioma == seenIndex_) {
        return;
    }
    int language = idiomas::stored(prefs);
    if (indexIdioma != language) {
        CompruebaIdioma();
        // Recorded even if no variant exists for the index, so an unknown language is not tried
        // again on each change of the store.
        indexIdioma = language;
    }
    seenRevision_ = prefs.revision();
    seenIndex_ = indexIdioma;
}

} // namespace party
