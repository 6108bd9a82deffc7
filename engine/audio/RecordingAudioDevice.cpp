/*
 * Plays nothing: it keeps a table of live voices and a list of the calls that reached them, for a
 * test to read back. Calls on a voice that is not live are ignored and leave no event. record()
 * takes the clip's name, volume and mode from the table, so play() adds its voice before recording
 * and stop() erases it after. finish() and setPosition() stand in for the progress of real
 * playback and record nothing.
 */
#include "engine/audio/RecordingAudioDevice.hpp"

#include <cstdio>

namespace engine::audio {

namespace {

// Two decimals, so lines compare as fixed text: 0.5 gives "0.50". snprintf cuts a longer number
// short rather than overrun the buffer.
std::string volumeText(float volume) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    return text;
}

std::string playVerb(PlayMode mode) {
    switch (mode) {
    case PlayMode::Once:
        return "play";
    case PlayMode::Loop:
        return "loop";
    case PlayMode::OneShot:
        return "oneshot";
    }
    // Reached only by a value outside the enumeration.
    return "play";
}

std::string describe(const AudioEvent& e) {
    switch (e.kind) {
    case AudioEvent::Kind::Play:
        return playVerb(e.mode) + " " + e.clip + " " + volumeText(e.volume);
    case AudioEvent::Kind::Stop:
        return "stop " + e.clip;
    case AudioEvent::Kind::Pause:
        return "pause " + e.clip;
    case AudioEvent::Kind::Resume:
        return "resume " + e.clip;
    case AudioEvent::Kind::Volume:
        return "volume " + e.clip + " " + volumeText(e.volume);
    }
    return {};
}

} // namespace

Voice RecordingAudioDevice::play(const ClipPtr& clip, float volume, PlayMode mode) {
    if (!clip) {
        return {};
    }
    // Ids count up from 1 and are not reused, so a handle to an ended voice cannot reach a later
    // one. A null clip uses up no id.
    const Voice voice{nextId_++};
    voices_[voice.id] = State{clip, unitVolume(volume), mode};
    record(AudioEvent::Kind::Play, voice);
    return voice;
}

void RecordingAudioDevice::stop(Voice voice) {
    if (voices_.contains(voice.id)) {
        record(AudioEvent::Kind::Stop, voice);
        voices_.erase(voice.id);
    }
}

void RecordingAudioDevice::pause(Voice voice) {
    // Pausing a paused voice records nothing, so each pause event marks a real change; resume()
    // mirrors this.
    if (auto found = voices_.find(voice.id); found != voices_.end() && !found->second.paused) {
        found->second.paused = true;
        record(AudioEvent::Kind::Pause, voice);
    }
}

void RecordingAudioDevice::resume(Voice voice) {
    if (auto found = voices_.find(voice.id); found != voices_.end() && found->second.paused) {
        found->second.paused = false;
        record(AudioEvent::Kind::Resume, voice);
    }
}

void RecordingAudioDevice::setVolume(Voice voice, float volume) {
    if (auto found = voices_.find(voice.id); found != voices_.end()) {
        found->second.volume = unitVolume(volume);
        // Recorded even when the volume stays the same, with the value as unitVolume() returned
        // it, not as the caller passed it.
        record(AudioEvent::Kind::Volume, voice);
    }
}

double RecordingAudioDevice::position(Voice voice) const {
    auto found = voices_.find(voice.id);
    return found == voices_.end() ? 0 : found->second.position;
}

std::vector<std::string> RecordingAudioDevice::lines() const {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const AudioEvent& e : events_) {
        out.push_back(describe(e));
    }
    return out;
}

void RecordingAudioDevice::finish(std::string_view clipName) {
    // Matches by name, so voices of different clips that share a name end together. The voices go
    // without a stop event, which tells a clip that played out from one that was stopped.
    std::erase_if(voices_,
                  [&](const auto& entry) { return entry.second.clip->name() == clipName; });
}

void RecordingAudioDevice::setPosition(Voice voice, double seconds) {
    if (auto found = voices_.find(voice.id); found != voices_.end()) {
        found->second.position = seconds;
    }
}

float RecordingAudioDevice::volumeOf(Voice voice) const {
    auto found = voices_.find(voice.id);
    return found == voices_.end() ? -1.0f : found->second.volume;
}

bool RecordingAudioDevice::isPaused(Voice voice) const {
    auto found = voices_.find(voice.id);
    return found != voices_.end() && found->second.paused;
}

void RecordingAudioDevice::record(AudioEvent::Kind kind, Voice voice) {
    // at() throws for a voice that is not live, so callers check or insert it first. The event
    // copies what it needs and stays readable once the voice is gone.
    const State& state = voices_.at(voice.id);
    events_.push_back({kind, state.clip->name(), state.volume, state.mode, voice});
}

} // namespace engine::audio
