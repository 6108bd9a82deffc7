#pragma once

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"

#include <cstdint>
#include <string>

// The lock of a button unlocked by a rewarded video (a category, a catalogue filter): a stored
// integer under the button's key, 0 or absent locked, 1 unlocked, and the look request
// `estadoBoton` (0 show locked, 1 show unlocked, 3 look applied).
namespace services::bloqueo {

constexpr std::int32_t kLocked = 0;
constexpr std::int32_t kUnlocked = 1;
constexpr std::int32_t kShowLocked = 0;
constexpr std::int32_t kShowUnlocked = 1;
constexpr std::int32_t kLookApplied = 3;

// The look request a button starts with. A button that needs no video stores 1 when its key has
// no entry yet; an entry of 0 keeps it locked all the same.
inline std::int32_t estadoInicial(engine::Prefs& prefs, const std::string& key, bool noVideo,
                                  std::int32_t estado) {
    if (noVideo) {
        if (!prefs.has(key)) {
            prefs.setInt(key, kUnlocked);
        }
        estado = kShowUnlocked;
    }
    const int stored = prefs.getInt(key, kLocked);
    if (stored == kLocked) {
        return kShowLocked;
    }
    return stored == kUnlocked ? kShowUnlocked : estado;
}

// Shows the requested look; the request afterwards (kLookApplied, or unchanged when there was
// none).
inline std::int32_t aplicaApariencia(std::int32_t estado,
                                     const engine::Ref<engine::GameObject>& locked,
                                     const engine::Ref<engine::GameObject>& unlocked) {
    if (estado != kShowLocked && estado != kShowUnlocked) {
        return estado;
    }
    const bool open = estado == kShowUnlocked;
    engine::showIfAlive(unlocked, open);
    engine::showIfAlive(locked, !open);
    return kLookApplied;
}

} // namespace services::bloqueo
