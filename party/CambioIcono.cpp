/*
 * Sets the Image on its object to the picture of the stored language, both on awake and on start.
 * An unknown language or a missing Image leaves the picture as it was.
 */
#include "party/CambioIcono.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "party/Idiomas.hpp"

namespace party {

void CambioIcono::declareOperations(engine::OperationTable& table) {
    table.add("CompruebaIcono", &CambioIcono::CompruebaIcono);
}

const std::string* CambioIcono::icon(int index) const {
    // The order must follow the language indexes, and idiomas::kCount must not exceed these seven
    // entries.
    const std::string* icons[] = {&iconSpain, &iconIngles,   &iconFrances,  &iconAleman,
                                  &iconChino, &iconItaliano, &iconPortugues};
    return index >= 0 && index < idiomas::kCount ? icons[index] : nullptr;
}

void CambioIcono::CompruebaIcono() {
    int language = idiomas::stored(engine().prefs());
    const std::string* chosen = icon(language);
    auto* image = getComponent<engine::ui::Image>();
    if (!chosen || !image) {
        return;
    }
    // Without a Spanish picture the logo is the English one in every language.
    image->sprite = iconSpain.empty() || language == idiomas::kEnglish ? iconIngles : *chosen;
}

} // namespace party
