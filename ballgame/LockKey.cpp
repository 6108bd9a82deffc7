/*
 * Reads a stored lock, creating it when absent, and switches a pair of objects to match it.
 */
#include "ballgame/LockKey.hpp"

#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"

namespace ballgame {

std::int32_t readLockCreatingIt(engine::Prefs& prefs, const std::string& key) {
    if (!prefs.has(key)) {
        prefs.setInt(key, 0);
    }
    return prefs.getInt(key, 0);
}

bool showLockLook(std::int32_t state, const engine::Ref<engine::GameObject>& locked,
                  const engine::Ref<engine::GameObject>& unlocked) {
    // Without this check a state such as 2 would hide both looks. Either reference may be null and
    // is then skipped.
    if (state != 0 && state != 1) {
        return false;
    }
    if (locked) {
        locked->setActive(state == 0);
    }
    if (unlocked) {
        unlocked->setActive(state == 1);
    }
    return true;
}

} // namespace ballgame
