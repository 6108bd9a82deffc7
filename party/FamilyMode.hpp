#pragma once

#include "engine/Prefs.hpp"

namespace party {

// The family-mode setting: while on, adult categories and packs are left out of what the game
// offers. Only hidden: their progress stays stored.
struct FamilyMode {
    static constexpr const char* kKey = "FAMILY_MODE";

    static bool on(const engine::Prefs& prefs) { return prefs.getInt(kKey, 0) == 1; }
    static void set(engine::Prefs& prefs, bool value) { prefs.setInt(kKey, value ? 1 : 0); }
};

} // namespace party
