#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's speech: one voice at a time, in one locale. Calls return at once; synthesis and
// playback happen elsewhere, so a frame never waits on them.
class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;

    // Chooses the voice for a locale such as "es-ES", "en-US", "zh-CN"; empty: the device's
    // default. False (with one warning per locale) when no voice speaks it: then nothing is
    // spoken until a locale that works is chosen.
    virtual bool initialise(std::string_view locale) = 0;
    // Queues an utterance. volume 0..1; rate 0.5 is the normal speaking rate (0.25 half as fast,
    // 1 twice as fast); pitch 1 is the voice's own.
    virtual void speak(std::string_view text, float volume = 1, float rate = 0.5f,
                       float pitch = 1) = 0;
    // Cuts what is being said and drops what is queued, at once.
    virtual void stop() = 0;
    // Something is being said or waits to be.
    virtual bool speaking() const = 0;
    virtual void shutdown() = 0;
    // Once per frame, on the main thread: starts what is ready to be heard. Never waits.
    virtual void poll() {}
};

} // namespace platform
