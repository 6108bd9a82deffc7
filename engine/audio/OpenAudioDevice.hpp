#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <memory>

namespace engine {
class Log;
}

namespace engine::audio {

// The device for the game: SDL_mixer on the system's sound output; without a sound card, on
// SDL's dummy driver (one info line says the game plays silently); a silent device if even
// that fails. Never null.
std::shared_ptr<AudioDevice> openAudioDevice(Log& log);

} // namespace engine::audio
