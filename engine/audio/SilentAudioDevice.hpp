#pragma once

#include "engine/audio/AudioDevice.hpp"

namespace engine::audio {

// Plays nothing: what sources use when there is no device at all.
class SilentAudioDevice final : public AudioDevice {
public:
    Voice play(const ClipPtr&, float, PlayMode) override { return {}; }
    void stop(Voice) override {}
    void pause(Voice) override {}
    void resume(Voice) override {}
    void setVolume(Voice, float) override {}
    bool isLive(Voice) const override { return false; }
    double position(Voice) const override { return 0; }
};

} // namespace engine::audio
