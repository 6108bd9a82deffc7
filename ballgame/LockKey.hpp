#pragma once

// The stored lock of a ball-game category or scene: 0 locked, 1 unlocked; a missing entry is
// stored as locked by the first lock component that reads it.

#include "engine/Ref.hpp"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Prefs;
} // namespace engine

namespace ballgame {

std::int32_t readLockCreatingIt(engine::Prefs& prefs, const std::string& key);

// 0 shows the locked look, 1 the unlocked one; any other value changes nothing. Returns whether
// a look was applied.
bool showLockLook(std::int32_t state, const engine::Ref<engine::GameObject>& locked,
                  const engine::Ref<engine::GameObject>& unlocked);

} // namespace ballgame
