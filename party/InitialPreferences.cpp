/*
 * Makes sure the language, music and sound preferences hold usable values. In awake the missing
 * ones are filled in and an out-of-range language is replaced; in start the music is switched on
 * whatever was stored.
 */
#include "party/InitialPreferences.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "party/Idiomas.hpp"
#include "platform/DeviceInfo.hpp"

namespace party {

void InitialPreferences::awake() {
    engine::Prefs& prefs = engine().prefs();
    const bool stored = prefs.has(idiomas::kKey);
    // The default of -1 lies outside the valid range, so an absent key can't pass for Spanish,
    // which is 0.
    const int index = prefs.getInt(idiomas::kKey, -1);
    // A damaged value would leave every text blank: it is taken as never chosen.
    const bool known = index >= 0 && index < idiomas::kCount;
    if (stored && !known) {
        engine().log().warning("preferences: the stored language is not one of the game's; the "
                               "device's language is used");
    }
    if (!stored || !known) {
        // Without the device service the language is taken from the environment; either way an
        // unrecognised one ends as English.
        const platform::DeviceInfo* device = engine().services().get<platform::DeviceInfo>();
        std::string language =
            device ? device->language : platform::DeviceInfo::languageFromEnvironment();
        prefs.setInt(idiomas::kKey, idiomas::forDeviceLanguage(language));
    }
    if (!prefs.has("music_on")) {
        prefs.setInt("music_on", 1);
    }
    if (!prefs.has("sound_on")) {
        prefs.setInt("sound_on", 1);
    }
}

void InitialPreferences::start() {
    // Unlike the sound setting, which keeps its stored value, this overwrites a 0 left by an
    // earlier run.
    engine().prefs().setInt("music_on", 1);
}

} // namespace party
