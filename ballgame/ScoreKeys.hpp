#pragma once

#include <string>
#include <vector>

namespace engine {
class Prefs;
}

namespace ballgame {

// The fixed key lists of the category totals: each total is the sum of its levels' values.
struct CategoryTotals {
    std::string category;
    std::vector<std::string> highScores; // per level
    std::string highScoreTotal;
    std::vector<std::string> stars; // per level
    std::string starTotal;
};

const std::vector<CategoryTotals>& categoryTotals();

// Recomputes every high-score total, or every star total, from the stored level values.
void storeHighScoreTotals(engine::Prefs& prefs);
void storeStarTotals(engine::Prefs& prefs);

} // namespace ballgame
