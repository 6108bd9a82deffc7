#include "engine/audio/OpenAudioDevice.hpp"

#include "engine/audio/AsyncAudioDevice.hpp"
#include "engine/audio/SdlMixerAudioDevice.hpp"
#include "engine/audio/SilentAudioDevice.hpp"

namespace engine::audio {

std::shared_ptr<AudioDevice> openAudioDevice(Log& log, AudioOutput output) {
    if (output == AudioOutput::SpeakersInBackground) {
        return std::make_shared<AsyncAudioDevice>(
            [&log] { return openAudioDevice(log, AudioOutput::Speakers); });
    }
    if (output == AudioOutput::Speakers) {
        if (std::shared_ptr<AudioDevice> mixer = SdlMixerAudioDevice::open(log)) {
            return mixer;
        }
    }
    return std::make_shared<SilentAudioDevice>();
}

} // namespace engine::audio
