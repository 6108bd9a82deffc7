#include "engine/audio/OpenAudioDevice.hpp"

#include "engine/audio/AsyncAudioDevice.hpp"
#include "engine/audio/SdlMixerAudioDevice.hpp"
#include "engine/audio/SilentAudioDevice.hpp"

#include <SDL_thread.h>

namespace engine::audio {

namespace {

std::shared_ptr<AudioDevice> onWorker(AsyncAudioDevice::Opener open,
                                      AsyncAudioDevice::Ending ending) {
    // SDL keeps data per thread (its error text) for a thread it did not make until it is told
    // to let it go; the worker's last SDL calls close the device.
    return std::make_shared<AsyncAudioDevice>(std::move(open), AsyncAudioDevice::steadySeconds,
                                              ending, [] { SDL_TLSCleanup(); });
}

} // namespace

std::shared_ptr<AudioDevice> openAudioDevice(Log& log, AudioOutput output) {
    if (output == AudioOutput::SpeakersInBackground) {
        return onWorker([&log] { return openAudioDevice(log, AudioOutput::Speakers); },
                        AsyncAudioDevice::Ending::Wait);
    }
    if (output == AudioOutput::Speakers) {
        if (std::shared_ptr<AudioDevice> mixer = SdlMixerAudioDevice::open(log)) {
            return mixer;
        }
    }
    return std::make_shared<SilentAudioDevice>();
}

std::shared_ptr<AudioDevice> openAudioDevice(const std::shared_ptr<Log>& log, AudioOutput output) {
    if (output != AudioOutput::SpeakersInBackground) {
        return openAudioDevice(*log, output);
    }
    // The worker keeps the log: it may still write while it opens or closes the device after
    // everything else has gone.
    return onWorker([log] { return openAudioDevice(*log, AudioOutput::Speakers); },
                    AsyncAudioDevice::Ending::InBackground);
}

} // namespace engine::audio
