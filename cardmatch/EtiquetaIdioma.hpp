#pragma once

#include "cardmatch/CardTexts.hpp"
#include "engine/Component.hpp"

#include <cstdint>

namespace PairFlip {

// Puts the player's language's variant into the Text on its object and follows every change of
// the stored language ("IDIOMA", the party game's choice), like every other text of the app.
class EtiquetaIdioma : public engine::ComponentOf<EtiquetaIdioma> {
public:
    static constexpr const char* kLanguageKey = "IDIOMA";

    Variants variantes;
    // The language last applied; -1 before the first.
    std::int32_t idiomaAplicado = -1;

    // The text to show for a stored language index; null for an index no language has.
    static const std::string* variantFor(std::int32_t language, const Variants& variants);
    // Gives `object`'s Text these variants, shown at once in the stored language.
    static EtiquetaIdioma& attach(engine::GameObject& object, const Variants& variants);

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void apply();
    std::int32_t storedLanguage();
    // Without a data folder nothing is stored: the language is Spanish, and the store is not
    // opened, since that would make the folder the card game's record needs to find missing.
    bool sinPreferencias_ = false;
    bool comprobado_ = false;
};

} // namespace PairFlip
