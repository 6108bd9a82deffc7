#pragma once

#include "engine/Prefs.hpp"

// The app's one music setting, stored under "music_on": 1 on, 0 off. Each reader names its own
// default for an absent key.
namespace shell::music_setting {

constexpr const char* kKey = "music_on";
constexpr int kOff = 0;
constexpr int kOn = 1;

// Only a stored 0 turns music off; an absent key does not.
inline bool storedOff(const engine::Prefs& prefs) {
    return prefs.has(kKey) && prefs.getInt(kKey, kOn) == kOff;
}

} // namespace shell::music_setting
