#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioDevice.hpp"

#include <vector>

namespace engine::audio {

// Plays clips through the engine's AudioDevice service. Music is a looping source of a long
// clip; muting is done by volume, which reaches the device within the frame it changes in.
// Disabling or destroying the source stops everything it plays. Without a device service the
// source is silent (one info line per engine).
class AudioSource : public ComponentOf<AudioSource> {
public:
    ClipPtr clip;
    // 0..1; values outside are clamped when applied.
    float volume = 1;
    // Read when play() starts the clip.
    bool loop = false;
    // Plays `clip` each time the source becomes enabled.
    bool playOnAwake = true;

    AudioSource() = default;
    // A copy (instantiate) takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other);

    static void declareOperations(OperationTable& table);

    // Starts `clip` from the beginning, replacing what play() started before; ends a pause.
    void play();
    // Stops the clip and the one-shots.
    void stop();
    // Pauses and resumes the clip and the one-shots.
    void pause();
    void unPause();
    // Plays `oneShotClip` once at volume * volumeScale, over whatever else is playing.
    void playOneShot(ClipPtr oneShotClip, float volumeScale = 1);

    // The clip started by play() is sounding (not paused, not ended, not stopped).
    bool isPlaying() const;
    // Seconds into the clip started by play(); 0 when there is none.
    double time() const;

    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct OneShot {
        Voice voice;
        float scale;
    };

    AudioDevice* device();
    const AudioDevice* existingDevice() const;
    float clampedVolume() const;
    void applyVolume(AudioDevice& device);

    Voice voice_;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    float appliedVolume_ = -1;
};

} // namespace engine::audio
