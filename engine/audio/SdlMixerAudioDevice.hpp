#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/MixerChunks.hpp"
#include "engine/audio/MixerLibrary.hpp"
#include "engine/audio/StreamFeeder.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

// SDL_mixer on SDL's audio output. Every sound, music too, plays on a mixer channel, so each has
// its own volume and several can fade or mute independently. A clip that streams (music) is
// decoded as it plays by the feeder thread and poured into its channel over a silent looping
// chunk; any other clip is converted whole into a chunk once. Only one can be open at a time,
// because the mixer is one per process. Mix_* calls come from one thread (the one that plays).
class SdlMixerAudioDevice final : public AudioDevice {
public:
    // Opens the output SDL chooses (SDL_AUDIODRIVER picks one); when that fails, the dummy
    // driver, with an info line that the game plays silently. Null when neither opens, a device
    // is open already, or SDL_mixer (opened here, from `soname`, the first time) is not there.
    static std::unique_ptr<SdlMixerAudioDevice>
    open(Log& log, const std::string& soname = MixerLibrary::defaultSoname());
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    Voice play(const ClipPtr& clip, float volume, PlayMode mode) override;
    void stop(Voice voice) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool isLive(Voice voice) const override;
    // Seconds mixed so far: ahead of what is heard by at most one mixer buffer (23 ms).
    double position(Voice voice) const override;

    const MixerChunks::Format& format() const { return format_; }
    // Streams being fed (voices of streamed clips not yet released).
    std::size_t streamsPlaying() const { return feeder_.size(); }

private:
    struct Channel {
        Voice voice;
        ClipPtr clip;
        bool looping = false;
        bool paused = false;
        // Bytes mixed when paused: a mix pass under way may still add one buffer after the
        // pause, and a paused position should not move.
        std::uint64_t heldBytes = 0;
        std::shared_ptr<ClipStream> stream;
    };

    SdlMixerAudioDevice(const MixerLibrary& mix, MixerChunks::Format format, Log& log);
    std::optional<int> channelOf(Voice voice) const;
    std::optional<int> freeChannel();
    void releaseEnded();
    bool ended(std::size_t channel) const;

    const MixerLibrary& mix_;
    MixerChunks::Format format_;
    Log& log_;
    MixerChunks chunks_;
    // What a streaming channel plays; the stream writes over it.
    std::vector<std::uint8_t> silenceBytes_;
    Mix_Chunk* silence_ = nullptr;
    StreamFeeder feeder_;
    std::vector<Channel> channels_;
    // Bytes mixed per channel since its sound started; written on the mixer's thread.
    std::unique_ptr<std::atomic<std::uint64_t>[]> mixed_;
    std::uint64_t nextVoice_ = 1;
    bool warnedFull_ = false;
};

} // namespace engine::audio
