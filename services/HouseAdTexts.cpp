/*
 * Finds a phrase of the house ads by its English text in a fixed table and returns the column of
 * the language asked for, or the English itself when either is not covered.
 */
#include "services/HouseAdTexts.hpp"

#include <array>

namespace services {

namespace {

// The language index is used directly as the column, so the order here must not change, and a new
// language needs a wider array and a higher bound in houseAdText.
struct Entry {
    std::string_view english;
    std::array<std::string_view, 7> languages; // es en fr de zh it pt
};

constexpr std::array<Entry, 7> kTexts = {{
    {"Ad", {"Anuncio", "Ad", "Pub", "Anzeige", "广告", "Annuncio", "Anúncio"}},
    {"Test ad",
     {"Anuncio de prueba", "Test ad", "Pub de test", "Testanzeige", "测试广告", "Annuncio di prova",
      "Anúncio de teste"}},
    {"Play now",
     {"Jugar ahora", "Play now", "Jouer", "Jetzt spielen", "立即开玩", "Gioca ora", "Jogar agora"}},
    {"Play", {"Jugar", "Play", "Jouer", "Spielen", "开玩", "Gioca", "Jogar"}},
    {"Another game by the makers of this one",
     {"Otro juego de los creadores de este", "Another game by the makers of this one",
      "Un autre jeu des créateurs de celui-ci", "Noch ein Spiel von den Machern dieses Spiels",
      "本游戏开发者的另一款游戏", "Un altro gioco degli autori di questo",
      "Outro jogo dos criadores deste"}},
    {"Reward in {n} s",
     {"Recompensa en {n} s", "Reward in {n} s", "Récompense dans {n} s", "Belohnung in {n} s",
      "{n} 秒后获得奖励", "Ricompensa tra {n} s", "Recompensa em {n} s"}},
    {"Reward earned ✓",
     {"¡Recompensa conseguida! ✓", "Reward earned ✓", "Récompense obtenue ✓",
      "Belohnung erhalten ✓", "已获得奖励 ✓", "Ricompensa ottenuta ✓", "Recompensa ganha ✓"}},
}};

} // namespace

std::string houseAdText(int language, std::string_view english) {
    if (language < 0 || language >= 7) {
        return std::string(english);
    }
    // {n} is not replaced here and comes back as it stands in the translation. For example, index
    // 2 with "Play" gives "Jouer".
    for (const Entry& entry : kTexts) {
        if (entry.english == english) {
            return std::string(entry.languages[static_cast<std::size_t>(language)]);
        }
    }
    return std::string(english);
}

} // namespace services
