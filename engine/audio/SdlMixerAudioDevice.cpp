/*
 * Plays voices on SDL_mixer channels. play() picks a whole chunk or a stream, claims a channel and
 * gives it a fresh voice number; the later calls look the channel up by that number and do
 * nothing, or report nothing, once it is gone. No callback reports an ended sound: its channel
 * entry is reclaimed at the next play(). The mixer's thread runs the two effect callbacks, which
 * touch just a byte counter or a ClipStream; the channel table belongs to the calling thread. A
 * process-wide flag is claimed on opening and given back by a failed opening or by the destructor.
 */
#include "engine/audio/SdlMixerAudioDevice.hpp"

#include "engine/Log.hpp"
#include "engine/SdlSubsystemLock.hpp"
#include "engine/audio/ClipStream.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine::audio {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;
constexpr int kStopFadeMs = 15;

// SDL_mixer keeps one mixer per process; a second device would share its channels. A device may
// be opened on a worker.
std::atomic<bool> deviceOpen{false};

bool openMixer(const MixerLibrary& mix) {
    return mix.OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
}

// Opens the mixer on the system's output, else on the dummy driver. Returns false with the
// audio subsystem released when neither opens; `fellBack` tells which one opened.
bool openOutput(const MixerLibrary& mix, Log& log, bool& fellBack) {
    // Held across both attempts, so other users of this lock cannot start or stop a subsystem
    // between the first try and the fallback.
    const std::lock_guard subsystems(sdlSubsystemLock());
    fellBack = false;
    bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialised && openMixer(mix)) {
        return true;
    }
    // Copied now, because the SDL calls of the fallback may overwrite the error text.
    const std::string reason = SDL_GetError();
    fellBack = true;
    if (initialised) {
        // Restarts the driver even if someone else holds the audio subsystem too.
        initialised = SDL_AudioInit("dummy") == 0;
    } else {
        // Override priority beats an SDL_AUDIODRIVER set in the environment. The hint is reset
        // right after, so that a later start of the subsystem chooses its driver normally again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (initialised && openMixer(mix)) {
        log.info("audio: there is no sound device (" + reason + "); the game plays silently");
        return true;
    }
    log.warning("audio: cannot open any audio output (" + reason +
                "; dummy driver: " + SDL_GetError() + ")");
    if (initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

// Leaves the samples as they are and adds up the bytes of each pass, which position() turns into
// seconds. Relaxed order is enough, as the count guards no other data.
void SDLCALL countMixed(int, void*, int length, void* counter) {
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(length),
                                                                 std::memory_order_relaxed);
}

// Replaces the silent chunk's samples in the mixer's buffer with the stream's next `length` bytes.
// Runs on the mixer's thread.
void SDLCALL pourStream(int, void* buffer, int length, void* stream) {
    static_cast<ClipStream*>(stream)->take(static_cast<std::uint8_t*>(buffer),
                                           static_cast<std::size_t>(length));
}

// Rounds to the nearest of the mixer's steps, 0 to 128: a unit volume of 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(unitVolume(volume) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::open(Log& log,
                                                               const std::string& soname) {
    // The exchange tests and claims in one step, so of two threads opening at once just one goes
    // on. The loser must not clear the flag, which belongs to the other device.
    if (deviceOpen.exchange(true)) {
        log.warning("audio: the mixer is open already; a second device stays silent");
        return nullptr;
    }
    const MixerLibrary::Opening opening = MixerLibrary::open(soname);
    if (!opening.library) {
        if (!opening.problem.empty()) {
            log.warning(opening.problem);
        }
        deviceOpen = false;
        return nullptr;
    }
    const MixerLibrary& mix = *opening.library;
    bool fellBack = false;
    if (!openOutput(mix, log, fellBack)) {
        deviceOpen = false;
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The output may run at another rate or channel count than was asked for. Chunks, streams and
    // position() all work from this real format.
    mix.QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<SdlMixerAudioDevice>(
        new SdlMixerAudioDevice(mix, {rate, format, channels}, log));
}

// Unsigned 8-bit samples rest at 0x80, signed ones at 0. The counters are allocated for all 64
// channels at once, because the mixer holds their addresses and they must not move when the
// channel table grows.
SdlMixerAudioDevice::SdlMixerAudioDevice(const MixerLibrary& mix, MixerChunks::Format format,
                                         Log& log)
    : mix_(mix), format_(format), log_(log), chunks_(mix, format, log),
      silenceBytes_(static_cast<std::size_t>(kBufferFrames * format.bytesPerFrame()),
                    format.format == AUDIO_U8 ? 0x80 : 0),
      mixed_(std::make_unique<std::atomic<std::uint64_t>[]>(kMaxChannels)) {
    channels_.resize(static_cast<std::size_t>(mix_.AllocateChannels(kFirstChannels)));
    // QuickLoad_RAW does not copy: the chunk points into silenceBytes_, which must not be resized
    // while the chunk exists.
    silence_ = mix_.QuickLoad_RAW(silenceBytes_.data(), static_cast<Uint32>(silenceBytes_.size()));
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Halting also unregisters the counters before their storage goes.
    mix_.HaltChannel(-1);
    // Comes after the halt, when no effect reads a stream any more, and before the table drops its
    // references.
    feeder_.stop();
    channels_.clear();
    chunks_.clear();
    if (silence_) {
        mix_.FreeChunk(silence_);
    }
    mix_.CloseAudio();
    const std::lock_guard subsystems(sdlSubsystemLock());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cleared last, so that a new device cannot start while this one is still closing the mixer.
    deviceOpen = false;
}

// A streaming channel loops its silent chunk without end, so the stream itself has to tell when it
// is over. A paused channel still counts as playing, so a paused voice stays live.
bool SdlMixerAudioDevice::ended(std::size_t channel) const {
    const Channel& state = channels_[channel];
    return !mix_.Playing(static_cast<int>(channel)) || (state.stream && state.stream->ended());
}

void SdlMixerAudioDevice::releaseEnded() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& state = channels_[i];
        // A held clip marks an entry as taken, not the voice: stop() clears the voice while the
        // sound is still fading.
        if (!state.clip || !ended(i)) {
            continue;
        }
        if (state.stream) {
            // Takes the mixer's lock: once it returns, the mixer is done with the stream.
            mix_.HaltChannel(static_cast<int>(i));
            feeder_.remove(state.stream.get());
        }
        state = Channel{};
    }
    chunks_.dropUnused();
}

// Takes the first channel that both the table and the mixer call idle, else doubles the table: 16,
// 32, 64, then nothing. The old size is the first new index, so growing from 16 to 32 returns
// channel 16.
std::optional<int> SdlMixerAudioDevice::freeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].clip && !mix_.Playing(static_cast<int>(i))) {
            return static_cast<int>(i);
        }
    }
    if (channels_.size() >= static_cast<std::size_t>(kMaxChannels)) {
        return std::nullopt;
    }
    const int first = static_cast<int>(channels_.size());
    channels_.resize(
        static_cast<std::size_t>(mix_.AllocateChannels(std::min(first * 2, kMaxChannels))));
    return channels_.size() > static_cast<std::size_t>(first) ? std::optional<int>(first)
                                                              : std::nullopt;
}

std::optional<int> SdlMixerAudioDevice::channelOf(Voice voice) const {
    // Free and stopped channels hold an empty voice, so an empty one would match them.
    if (!voice) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

Voice SdlMixerAudioDevice::play(const ClipPtr& clip, float volume, PlayMode mode) {
    releaseEnded();
    const bool looping = mode == PlayMode::Loop;
    std::shared_ptr<ClipStream> stream;
    Mix_Chunk* chunk = nullptr;
    // Streaming also needs the silent chunk and at least one frame; everything else, a null clip
    // included, goes through chunkFor().
    if (clip && clip->streams() && clip->frames() > 0 && silence_) {
        stream = std::make_shared<ClipStream>(clip, looping, format_, log_);
        chunk = silence_;
    } else {
        chunk = chunks_.chunkFor(clip);
    }
    if (!chunk) {
        return {};
    }
    const std::optional<int> channel = freeChannel();
    if (!channel) {
        if (!warnedFull_) {
            warnedFull_ = true;
            log_.warning("audio: all " + std::to_string(kMaxChannels) +
                         " mixer channels are busy; dropping " + clip->name() +
                         " (and later sounds like it)");
        }
        return {};
    }
    // The mixer drops a channel's effects when its sound ends, so they go on again each time.
    if (stream) {
        // The effect gets a raw pointer. The channel entry below keeps the stream alive until
        // releaseEnded() has halted the channel.
        mix_.RegisterEffect(*channel, pourStream, nullptr, stream.get());
    } else {
        mixed_[*channel].store(0, std::memory_order_relaxed);
        mix_.RegisterEffect(*channel, countMixed, nullptr, &mixed_[*channel]);
    }
    // Set before playing, so that the first buffer already has the right loudness.
    mix_.Volume(*channel, mixerVolume(volume));
    // A stream ends when it has been poured whole, not when its silent chunk does.
    if (mix_.PlayChannel(*channel, chunk, looping || stream ? -1 : 0) < 0) {
        log_.warning("audio: cannot play " + clip->name() + ": " + SDL_GetError());
        // No sound started, so none will end and drop the effect, which would keep pointing at a
        // stream that goes away on return.
        mix_.UnregisterAllEffects(*channel);
        return {};
    }
    // Added once playback has started, so a failed play leaves nothing to take back from the
    // feeder.
    if (stream) {
        feeder_.add(stream);
    }
    // Numbers are not reused, so an old voice cannot reach a later sound on the same channel.
    const Voice voice{nextVoice_++};
    channels_[static_cast<std::size_t>(*channel)] =
        Channel{voice, clip, looping, false, 0, std::move(stream)};
    return voice;
}

// The voice is dead to callers at once, even while its channel fades. FadeOutChannel returns how
// many channels it set fading, so 0 means the channel must be halted directly.
void SdlMixerAudioDevice::stop(Voice voice) {
    const std::optional<int> channel = channelOf(voice);
    if (!channel) {
        return;
    }
    Channel& state = channels_[static_cast<std::size_t>(*channel)];
    // A short fade avoids a click; a paused channel would never finish fading.
    if (state.paused || mix_.FadeOutChannel(*channel, kStopFadeMs) == 0) {
        mix_.HaltChannel(*channel);
    }
    // The clip stays held until the channel falls silent.
    state.voice = {};
}

void SdlMixerAudioDevice::pause(Voice voice) {
    if (const std::optional<int> channel = channelOf(voice)) {
        Channel& state = channels_[static_cast<std::size_t>(*channel)];
        // A second pause is ignored, so heldBytes keeps the count of the first.
        if (!state.paused) {
            mix_.Pause(*channel);
            state.paused = true;
            state.heldBytes = mixed_[*channel].load(std::memory_order_relaxed);
        }
    }
}

// position() goes back to the live counter, which may be one buffer ahead of the held count.
void SdlMixerAudioDevice::resume(Voice voice) {
    if (const std::optional<int> channel = channelOf(voice)) {
        mix_.Resume(*channel);
        channels_[static_cast<std::size_t>(*channel)].paused = false;
    }
}

void SdlMixerAudioDevice::setVolume(Voice voice, float volume) {
    if (const std::optional<int> channel = channelOf(voice)) {
        mix_.Volume(*channel, mixerVolume(volume));
    }
}

bool SdlMixerAudioDevice::isLive(Voice voice) const {
    const std::optional<int> channel = channelOf(voice);
    return channel && !ended(static_cast<std::size_t>(*channel));
}

double SdlMixerAudioDevice::position(Voice voice) const {
    const std::optional<int> channel = channelOf(voice);
    if (!channel || !mix_.Playing(*channel)) {
        return 0;
    }
    const Channel& state = channels_[static_cast<std::size_t>(*channel)];
    if (state.stream) {
        // Nothing is taken from a paused stream.
        return state.stream->position();
    }
    // At 44100 Hz in 16-bit stereo this is 176400 bytes a second, so 441000 bytes are 2.5 s. For a
    // 2 s clip that gives 0.5 when looping and 2 otherwise. A length of 0 skips fmod, which would
    // give NaN.
    const double bytesPerSecond = static_cast<double>(format_.rate) * format_.bytesPerFrame();
    const std::uint64_t bytes =
        state.paused ? state.heldBytes : mixed_[*channel].load(std::memory_order_relaxed);
    const double seconds = static_cast<double>(bytes) / bytesPerSecond;
    const double length = state.clip->length();
    return state.looping && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length);
}

} // namespace engine::audio
