#include "engine/audio/OpenAudioDevice.hpp"

#include "engine/audio/AsyncAudioDevice.hpp"
#include "engine/audio/SdlMixerAudioDevice.hpp"
#include "engine/audio/SilentAudioDevice.hpp"

#include <SDL_thread.h>

namespace engine::audio {

std::shared_ptr<AudioDevice> openAudioDevice(Log& log, AudioOutput output) {
    if (output == AudioOutput::SpeakersInBackground) {
        return std::make_shared<AsyncAudioDevice>([&log] {
            std::shared_ptr<AudioDevice> device = openAudioDevice(log, AudioOutput::Speakers);
            // SDL keeps data per thread (its error text) for a thread it did not make until it
            // is told to let it go.
            SDL_TLSCleanup();
            return device;
        });
    }
    if (output == AudioOutput::Speakers) {
        if (std::shared_ptr<AudioDevice> mixer = SdlMixerAudioDevice::open(log)) {
            return mixer;
        }
    }
    return std::make_shared<SilentAudioDevice>();
}

} // namespace engine::audio
