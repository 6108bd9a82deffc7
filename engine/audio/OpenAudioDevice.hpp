#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <memory>

namespace engine {
class Log;
}

namespace engine::audio {

enum class AudioOutput {
    // The system's sound output through SDL_mixer.
    Speakers,
    // The same, opened on a worker thread (AsyncAudioDevice): the caller never waits for the
    // sound servers and drivers to answer, and sounds asked for meanwhile wait for the device.
    SpeakersInBackground,
    // Nothing is heard (headless runs, which go faster than real time): no SDL audio device and
    // no mixer thread are opened at all.
    None,
};

// The device for the game: with `Speakers`, SDL_mixer on the system's sound output; without a
// sound card, on SDL's dummy driver (one info line says the game plays silently); a silent
// device if even that fails. With `None`, the silent device straight away. Never null.
std::shared_ptr<AudioDevice> openAudioDevice(Log& log, AudioOutput output = AudioOutput::Speakers);

} // namespace engine::audio
