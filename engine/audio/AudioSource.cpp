/*
 * Turns a component's settings into calls on the audio device. voice_ holds the sound begun by
 * play(), oneShots_ the effects laid over it, and paused_ covers both. update() forgets voices
 * that have ended and passes on volume changes, with appliedVolume_ recording the last volume sent
 * so that an unchanged one costs no device calls. Disabling and destroying both end in stop().
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/SilentAudioDevice.hpp"

namespace engine::audio {

// The voices, the pause and the applied volume keep their defaults, so two sources never steer the
// same voice.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other), clip(other.clip), volume(other.volume), loop(other.loop),
      playOnAwake(other.playOnAwake) {}

void AudioSource::declareOperations(OperationTable& table) {
    table.add("Play", &AudioSource::play);
    table.add("Stop", &AudioSource::stop);
    table.add("Pause", &AudioSource::pause);
    table.add("UnPause", &AudioSource::unPause);
}

AudioDevice* AudioSource::device() {
    Services& services = engine().services();
    if (AudioDevice* found = services.get<AudioDevice>()) {
        return found;
    }
    // Installing the silent device is what makes this line appear once per engine.
    engine().log().info("audio: no audio device service; sounds are silent");
    return &services.set<AudioDevice>(std::make_shared<SilentAudioDevice>());
}

// Unlike device(), this installs nothing, so the const queries can run without a device and simply
// report nothing playing.
const AudioDevice* AudioSource::existingDevice() const {
    return engine().services().get<AudioDevice>();
}

float AudioSource::clampedVolume() const {
    return unitVolume(volume);
}

void AudioSource::applyVolume(AudioDevice& output) {
    const float v = clampedVolume();
    // appliedVolume_ starts at -1, outside the clamped range, so the first call gets past this
    // test whatever the volume is.
    if (v == appliedVolume_) {
        return;
    }
    appliedVolume_ = v;
    if (voice_) {
        output.setVolume(voice_, v);
    }
    for (const OneShot& shot : oneShots_) {
        output.setVolume(shot.voice, v * shot.scale);
    }
}

void AudioSource::play() {
    AudioDevice* output = device();
    if (voice_) {
        output->stop(voice_);
        voice_ = {};
    }
    // Comes after voice_ is cleared, so only the one-shots are resumed and the replaced clip is
    // not.
    if (paused_) {
        unPause();
    }
    // Brings the one-shots up to date too.
    applyVolume(*output);
    // Without a clip, play() has still stopped the old voice and ended the pause.
    if (clip) {
        voice_ = output->play(clip, appliedVolume_, loop ? PlayMode::Loop : PlayMode::Once);
    }
}

void AudioSource::stop() {
    AudioDevice* output = device();
    if (voice_) {
        output->stop(voice_);
        voice_ = {};
    }
    for (const OneShot& shot : oneShots_) {
        output->stop(shot.voice);
    }
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    AudioDevice* output = device();
    if (voice_) {
        output->pause(voice_);
    }
    for (const OneShot& shot : oneShots_) {
        output->pause(shot.voice);
    }
}

void AudioSource::unPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    AudioDevice* output = device();
    // Sent before resuming, so a volume changed during the pause holds from the first sound heard.
    applyVolume(*output);
    if (voice_) {
        output->resume(voice_);
    }
    for (const OneShot& shot : oneShots_) {
        output->resume(shot.voice);
    }
}

void AudioSource::playOneShot(ClipPtr oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        return;
    }
    AudioDevice* output = device();
    // Negative and NaN scales become 0, but scales above 1 are kept, as they can lift a quiet
    // source: volume 0.4 with scale 2 plays at 0.8. The product is clamped to 1 in the call below.
    const float scale = volumeScale > 0 ? volumeScale : 0.0f;
    const Voice shot =
        output->play(oneShotClip, unitVolume(clampedVolume() * scale), PlayMode::OneShot);
    if (!shot) {
        return;
    }
    // An effect asked for during a pause is held with the others until unPause().
    if (paused_) {
        output->pause(shot);
    }
    // Ended shots are dropped here too, so many effects within one frame do not pile up until
    // update().
    std::erase_if(oneShots_, [&](const OneShot& s) { return !output->isLive(s.voice); });
    oneShots_.push_back({shot, scale});
}

bool AudioSource::isPlaying() const {
    const AudioDevice* output = existingDevice();
    return voice_ && !paused_ && output && output->isLive(voice_);
}

double AudioSource::time() const {
    const AudioDevice* output = existingDevice();
    return voice_ && output ? output->position(voice_) : 0.0;
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) {
        play();
    }
}

void AudioSource::update() {
    // An idle source leaves before device(), which would otherwise install the silent device and
    // log its line. play() applies the volume itself, so nothing is lost by skipping it here.
    if (!voice_ && oneShots_.empty()) {
        return;
    }
    AudioDevice* output = device();
    // A paused voice counts as live, so it is kept and can be resumed.
    if (voice_ && !output->isLive(voice_)) {
        voice_ = {};
    }
    std::erase_if(oneShots_, [&](const OneShot& s) { return !output->isLive(s.voice); });
    applyVolume(*output);
}

void AudioSource::onDisable() {
    if (voice_ || !oneShots_.empty()) {
        stop();
    }
    // Also clears a pause set while nothing was playing, when stop() is not reached; the source is
    // then not paused when enabled again.
    paused_ = false;
}

// Harmless after onDisable(), which leaves no voices for a second run to stop.
void AudioSource::onDestroy() {
    onDisable();
}

} // namespace engine::audio
