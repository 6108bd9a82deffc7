#pragma once

// The coin total in the stored preferences. Every change adds to the total as it is stored at
// that moment, so a change made meanwhile by another screen is never overwritten.

#include <cstdint>

namespace engine {
class Prefs;
}

namespace ballgame {

inline constexpr const char* kMonedasKey = "Monedas";

// a + b of int32 values (a negated one included), held to the int32 range.
std::int32_t saturatingAdd(std::int64_t a, std::int64_t b);

std::int32_t storedCoins(const engine::Prefs& prefs);
// Adds `delta` (negative to spend) to the stored total and returns the new total.
std::int32_t addCoins(engine::Prefs& prefs, std::int64_t delta);

} // namespace ballgame
