/*
 * Maps between the game's language indices, device language tags and voice locales. The index
 * order is shared by the tables here and by the stored preference, so a change to one must be made
 * in all.
 */
#include "party/Idiomas.hpp"

#include "engine/Prefs.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace party::idiomas {

int stored(const engine::Prefs& prefs) {
    return prefs.getInt(kKey, 0);
}

int forDeviceLanguage(std::string_view tag) {
    std::string lower(tag);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Tags come with either separator: "pt_BR" becomes "pt-br", whose primary part "pt" gives 6.
    std::replace(lower.begin(), lower.end(), '_', '-');
    std::string primary = lower.substr(0, lower.find('-'));
    if (primary == "zh") {
        // Script or region decides: Hant, TW, HK and MO write traditional characters.
        for (const char* traditional : {"-hant", "-tw", "-hk", "-mo"}) {
            // Searched in the whole tag, since the script may stand before the region:
            // "zh-Hant-TW" matches "-hant", while "zh-CN" matches none and gives 4.
            if (lower.find(traditional) != std::string::npos) {
                return kEnglish;
            }
        }
        return 4;
    }
    static constexpr std::array<std::pair<const char*, int>, 6> kPrimary = {
        {{"es", 0}, {"en", 1}, {"fr", 2}, {"de", 3}, {"it", 5}, {"pt", 6}}};
    for (const auto& [code, index] : kPrimary) {
        if (primary == code) {
            return index;
        }
    }
    return kEnglish;
}

const char* voiceLocale(int index) {
    static constexpr std::array<const char*, kCount> kLocales = {"es-ES", "en-US", "fr-FR", "de-DE",
                                                                 "zh-CN", "it-IT", "pt-BR"};
    // An index outside 0 to 6 gets the English voice instead of reading past the table.
    return index >= 0 && index < kCount ? kLocales[static_cast<std::size_t>(index)] : "en-US";
}

} // namespace party::idiomas
