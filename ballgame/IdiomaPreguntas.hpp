#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Prefs;
}

namespace ballgame {

// The stored "Idioma", the question language of the ball game: 1 Spanish wordings, 2 English
// ones. The ball game's own language setting says 0 Spanish and 1 English.
class IdiomaPreguntas {
public:
    static constexpr const char* kKey = "Idioma";
    static constexpr std::int32_t kSpanish = 1;
    static constexpr std::int32_t kEnglish = 2;

    // The stored value for the setting's 0 (Spanish) or 1 (English); anything else is English.
    static std::int32_t fromSetting(std::int32_t idiomaAjuste);
    // The setting's 0 or 1 for the stored value.
    static std::int32_t toSetting(std::int32_t idioma);
    static void store(engine::Prefs& prefs, std::int32_t idiomaAjuste);
    // The party game's language choice, which the ball game follows on its first start.
    static constexpr const char* kPartyKey = "IDIOMA";

    // A store that has no question language yet takes the party game's when that is Spanish or
    // English (the player chose it), else the device's: Spanish when it is Spanish, English
    // otherwise. A stored question language is never changed.
    static void ensure(engine::Prefs& prefs, std::string_view deviceLanguage);
};

} // namespace ballgame
