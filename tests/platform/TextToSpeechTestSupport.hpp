#pragma once

#include "engine/audio/RecordingAudioDevice.hpp"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tts_test {

// The recording device, keeping the clips too, so a test can see how long the speech was.
class ClipKeepingDevice final : public engine::audio::AudioDevice {
public:
    using Voice = engine::audio::Voice;

    Voice play(const engine::audio::ClipPtr& clip, float volume,
               engine::audio::PlayMode mode) override {
        clips.push_back(clip);
        return recording.play(clip, volume, mode);
    }
    void stop(Voice voice) override { recording.stop(voice); }
    void pause(Voice voice) override { recording.pause(voice); }
    void resume(Voice voice) override { recording.resume(voice); }
    void setVolume(Voice voice, float volume) override { recording.setVolume(voice, volume); }
    bool isLive(Voice voice) const override { return recording.isLive(voice); }
    double position(Voice voice) const override { return recording.position(voice); }

    engine::audio::RecordingAudioDevice recording;
    std::vector<engine::audio::ClipPtr> clips;
};

// Tries `done` up to `attempts` times, a millisecond apart: for what another thread finishes.
template <class Done>
bool eventually(Done done, int attempts = 20000) {
    for (int i = 0; i < attempts; ++i) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// About `sentences` times six seconds of English speech.
inline std::string longEnglish(int sentences) {
    std::string text;
    for (int i = 0; i < sentences; ++i) {
        text += "Have you ever danced in the rain with someone you love, laughing all the way "
                "home? ";
    }
    return text;
}

} // namespace tts_test
