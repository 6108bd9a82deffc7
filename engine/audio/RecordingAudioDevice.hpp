#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume, Volume };
    Kind kind;
    std::string clip;
    float volume;
    PlayMode mode;
    Voice voice;
};

// The fake device for tests: records every call, and nothing ends until the test says so.
class RecordingAudioDevice final : public AudioDevice {
public:
    Voice play(const ClipPtr& clip, float volume, PlayMode mode) override;
    void stop(Voice voice) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool isLive(Voice voice) const override { return voices_.contains(voice.id); }
    double position(Voice voice) const override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // The events as lines such as "play click 0.50 once", "oneshot pop 0.25", "loop music
    // 1.00", "stop click", "pause click", "resume click", "volume music 0.00".
    std::vector<std::string> lines() const;
    void clearEvents() { events_.clear(); }

    // Ends every live voice of that clip (looping ones too) as if it had played out.
    void finish(std::string_view clipName);
    void setPosition(Voice voice, double seconds);

    std::size_t liveCount() const { return voices_.size(); }
    // The live voice's volume and pause state; -1 / false when it is not live.
    float volumeOf(Voice voice) const;
    bool isPaused(Voice voice) const;

private:
    struct State {
        ClipPtr clip;
        float volume;
        PlayMode mode;
        bool paused = false;
        double position = 0;
    };

    void record(AudioEvent::Kind kind, Voice voice);

    std::map<std::uint64_t, State> voices_;
    std::vector<AudioEvent> events_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine::audio
