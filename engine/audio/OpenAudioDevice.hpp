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
    // The device is closed on that worker too: given the log as a shared one, the device's owner
    // does not wait for that (LingeringWorkers); given a plain one, it does.
    SpeakersInBackground,
    // Nothing is heard (headless runs, which go faster than real time): no SDL audio device and
    // no mixer thread are opened at all.
    None,
};

// The device for the game: with `Speakers`, SDL_mixer on the system's sound output; without a
// sound card, on SDL's dummy driver (one info line says the game plays silently); a silent
// device if even that fails. With `None`, the silent device straight away. Never null.
std::shared_ptr<AudioDevice> openAudioDevice(Log& log, AudioOutput output = AudioOutput::Speakers);
std::shared_ptr<AudioDevice> openAudioDevice(const std::shared_ptr<Log>& log, AudioOutput output);

} // namespace engine::audio
