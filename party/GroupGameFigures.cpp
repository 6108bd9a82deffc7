/*
 * Finds the Yes and No percentages to show for a question by trying two sources in order: the solo
 * keys, then the group's own key. A missing group figure is drawn, stored and read back, so later
 * calls give the same share.
 */
#include "party/GroupGameFigures.hpp"

#include "engine/Prefs.hpp"
#include "party/ClavesCategoria.hpp"

#include <algorithm>

namespace party {

std::string GroupGameFigures::yesKey(const std::string& base, std::size_t index) {
    return "GRUPO_" + claves::valorSi(base, index);
}

GroupGameFigures::Shares GroupGameFigures::of(engine::Prefs& prefs, const std::string& base,
                                              std::size_t index, const std::function<int()>& draw) {
    const std::string soloYes = claves::valorSi(base, index);
    const std::string soloNo = claves::valorNo(base, index);
    if (prefs.has(soloYes)) {
        const int yes = std::clamp(prefs.getInt(soloYes, 0), 0, 100);
        // A stored Yes of 70 without a stored No gives 30; two stored figures are used as they
        // are, even when they don't add up to 100.
        const int no = prefs.has(soloNo) ? std::clamp(prefs.getInt(soloNo, 0), 0, 100) : 100 - yes;
        return {yes, no};
    }
    const std::string own = yesKey(base, index);
    if (!prefs.has(own)) {
        prefs.setInt(own, std::clamp(draw ? draw() : 50, 0, 100));
    }
    const int yes = std::clamp(prefs.getInt(own, 0), 0, 100);
    return {yes, 100 - yes};
}

} // namespace party
