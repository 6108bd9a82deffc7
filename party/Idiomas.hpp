#pragma once

#include <string_view>

namespace engine {
class Prefs;
}

namespace party {

// The language index of the party game: 0 Spanish, 1 English, 2 French, 3 German, 4 Chinese
// (simplified), 5 Italian, 6 Portuguese, kept under "IDIOMA" (absent: 0).
namespace idiomas {
constexpr const char* kKey = "IDIOMA";
constexpr int kCount = 7;
constexpr int kEnglish = 1;

int stored(const engine::Prefs& prefs);
// The index for a device language tag; traditional Chinese and unknown languages give English.
int forDeviceLanguage(std::string_view tag);
// "es-ES", "en-US", ... for the voice.
const char* voiceLocale(int index);
} // namespace idiomas

} // namespace party
