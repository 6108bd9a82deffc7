#pragma once

#include <string_view>

namespace party {

// The voice that reads questions aloud. The engine's services hold one when the platform offers
// speech; without it the game stays silent. Calls return at once: synthesis runs elsewhere.
class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;

    // locale: "es-ES", "en-US", ...
    virtual void initialise(std::string_view locale) = 0;
    virtual void stop() = 0;
    virtual void speak(std::string_view text, float volume, float rate, float pitch) = 0;
    virtual void shutdown() = 0;
};

} // namespace party
