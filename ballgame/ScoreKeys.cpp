/*
 * Builds the table of preference keys for each category once, then uses it to add up the stored
 * level values and write the sums back under the total keys. Both store functions walk the same
 * table, so a category added in makeTable gets both totals. Changing a key's spelling would cut
 * the totals off from values already stored under the old one.
 */
#include "ballgame/ScoreKeys.hpp"

#include "engine/Prefs.hpp"

#include <array>
#include <limits>

namespace ballgame {
namespace {

constexpr int kIconosLevels = 9;

std::vector<CategoryTotals> makeTable() {
    std::vector<CategoryTotals> table;
    CategoryTotals iconos{
        "Iconos", {}, "HighScore_Iconos_Total", {}, "Iconos_Completado_Estrellas"};
    // Level numbers in the keys start at 1, so these run from H_ScoreIcon1 to H_ScoreIcon9.
    for (int n = 1; n <= kIconosLevels; ++n) {
        iconos.highScores.push_back("H_ScoreIcon" + std::to_string(n));
        iconos.stars.push_back("Scene_Iconos_Estrellas_N" + std::to_string(n));
    }
    table.push_back(iconos);
    static constexpr std::array<const char*, 14> kOneLevel = {
        "Animacion", "Animales", "Personajes",   "Actores", "Logotipos", "Banderas", "Deportes",
        "Numeros",   "CineTv",   "Aplicaciones", "Juegos",  "Tronos",    "Nintendo", "Trafico"};
    for (const char* name : kOneLevel) {
        // Animales, for instance, reads H_ScoreAnimales1 and writes its sum to
        // HighScore_Animales_Total.
        std::string c = name;
        table.push_back({c,
                         {"H_Score" + c + "1"},
                         "HighScore_" + c + "_Total",
                         {"Scene_" + c + "_Estrellas_N1"},
                         c + "_Completado_Estrellas"});
    }
    return table;
}

// Sums stored values, kept within int even when the store holds absurd ones.
int sum(const engine::Prefs& prefs, const std::vector<std::string>& keys) {
    long long total = 0;
    for (const std::string& key : keys) {
        // A level with no stored value counts as 0.
        total += prefs.getInt(key, 0);
    }
    // The sum is clamped before the cast: two values of 2000000000 give 2147483647, not a negative
    // total.
    constexpr long long kMax = std::numeric_limits<int>::max();
    constexpr long long kMin = std::numeric_limits<int>::min();
    return static_cast<int>(total > kMax ? kMax : total < kMin ? kMin : total);
}

} // namespace

const std::vector<CategoryTotals>& categoryTotals() {
    static const std::vector<CategoryTotals> table = makeTable();
    return table;
}

void storeHighScoreTotals(engine::Prefs& prefs) {
    engine::Prefs::Batch batch(prefs);
    for (const CategoryTotals& c : categoryTotals()) {
        prefs.setInt(c.highScoreTotal, sum(prefs, c.highScores));
    }
}

void storeStarTotals(engine::Prefs& prefs) {
    engine::Prefs::Batch batch(prefs);
    for (const CategoryTotals& c : categoryTotals()) {
        prefs.setInt(c.starTotal, sum(prefs, c.stars));
    }
}

} // namespace ballgame
