#pragma once

#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <cstdint>

namespace engine::audio {

// One sound started on a device. Zero means none (nothing was started).
struct Voice {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Voice, Voice) = default;
};

enum class PlayMode {
    Once,
    Loop,
    // Fire-and-forget effect: plays once; a device may drop it first when it runs out of room.
    OneShot,
};

// A volume brought into 0..1; NaN becomes silence.
inline float unitVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

// Where sounds are played: the SDL_mixer device, a silent one, or the recording fake in tests.
// Register it as `engine.services().set<AudioDevice>(device)` (with the explicit type, so that
// sources find it under the interface). Main thread only. Volumes run from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual Voice play(const ClipPtr& clip, float volume, PlayMode mode) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void pause(Voice voice) = 0;
    virtual void resume(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    // Started and neither played out nor stopped; a paused voice is still live.
    virtual bool isLive(Voice voice) const = 0;
    // Seconds into the clip (within the current pass of a loop); 0 when not live.
    virtual double position(Voice voice) const = 0;
};

} // namespace engine::audio
