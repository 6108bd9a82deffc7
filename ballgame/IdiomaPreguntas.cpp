/*
 * Converts between the ball game's language setting (0 or 1) and the stored question language (1
 * or 2), and fills the store once when it has none.
 */
#include "ballgame/IdiomaPreguntas.hpp"

#include "engine/Prefs.hpp"

namespace ballgame {

std::int32_t IdiomaPreguntas::fromSetting(std::int32_t idiomaAjuste) {
    return idiomaAjuste == 0 ? kSpanish : kEnglish;
}

std::int32_t IdiomaPreguntas::toSetting(std::int32_t idioma) {
    return idioma == kSpanish ? 0 : 1;
}

void IdiomaPreguntas::store(engine::Prefs& prefs, std::int32_t idiomaAjuste) {
    prefs.setInt(kKey, fromSetting(idiomaAjuste));
}

void IdiomaPreguntas::ensure(engine::Prefs& prefs, std::string_view deviceLanguage) {
    if (prefs.has(kKey)) {
        return;
    }
    // A party value other than 0 or 1 falls through to the device language.
    if (prefs.has(kPartyKey)) {
        const std::int32_t party = prefs.getInt(kPartyKey, 0);
        if (party == 0 || party == 1) {
            store(prefs, party);
            return;
        }
    }
    // The third character is checked so that "es", "es-MX" and "es_ES" count as Spanish but a
    // longer code such as "est" does not.
    bool spanish =
        deviceLanguage.substr(0, 2) == "es" &&
        (deviceLanguage.size() == 2 || deviceLanguage[2] == '-' || deviceLanguage[2] == '_');
    store(prefs, spanish ? 0 : 1);
}

} // namespace ballgame
