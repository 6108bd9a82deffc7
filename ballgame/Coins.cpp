/*
 * Reads and changes the coin total in the preferences, with additions that stop at the int32
 * limits instead of wrapping.
 */
#include "ballgame/Coins.hpp"

#include "engine/Prefs.hpp"

#include <algorithm>
#include <limits>

namespace ballgame {

std::int32_t saturatingAdd(std::int64_t a, std::int64_t b) {
    // Both come from int32 values, so their sum fits in 64 bits.
    const std::int64_t sum = a + b;
    // 2147483647 + 1 stays 2147483647. The 64-bit parameters also let a caller negate the lowest
    // int32, whose opposite does not fit in 32 bits.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t storedCoins(const engine::Prefs& prefs) {
    return prefs.getInt(kMonedasKey, 0);
}

std::int32_t addCoins(engine::Prefs& prefs, std::int64_t delta) {
    const std::int32_t total = saturatingAdd(storedCoins(prefs), delta);
    prefs.setInt(kMonedasKey, total);
    return total;
}

} // namespace ballgame
