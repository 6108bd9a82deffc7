/*
 * Builds clips from samples in memory, from a decode function that runs at the first samples()
 * call, or from an opener that hands out readers. Each factory rejects a bad shape first, then
 * caps the frame count, then constructs the clip. Deferred and streamed clips share the one-time
 * decode in samples(), so their length is known before a single sample has been decoded.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"
#include "engine/audio/AudioClips.hpp"
#include "engine/audio/SampleReader.hpp"

namespace engine::audio {

ClipPtr AudioClip::load(Engine& engine, std::string_view name) {
    return AudioClips::of(engine).get(name);
}

namespace {

bool playableShape(const std::string& name, int channels, int sampleRate, Log& log) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        log.warning("audio: clip " + name + " has " + std::to_string(channels) + " channels at " +
                    std::to_string(sampleRate) +
                    " Hz; only mono or stereo at a positive rate can play");
        return false;
    }
    return true;
}

// Frames beyond the longest clip allowed are cut, with a warning.
std::size_t cappedFrames(const std::string& name, std::size_t frames, int sampleRate, Log& log) {
    // The cap counts frames, not values, so stereo and mono get the same duration. The rate must
    // already have passed playableShape: a negative one would turn into a huge limit in the cast.
    const std::size_t most = limits::kClipSeconds * static_cast<std::size_t>(sampleRate);
    if (frames > most) {
        log.warning("audio: clip " + name + " is longer than " +
                    std::to_string(limits::kClipSeconds) + " s and is cut there");
        return most;
    }
    return frames;
}

} // namespace

ClipPtr AudioClip::fromPcm(std::string name, std::vector<std::int16_t> interleaved, int channels,
                           int sampleRate, Log& log) {
    if (!playableShape(name, channels, sampleRate, log)) {
        return nullptr;
    }
    const auto width = static_cast<std::size_t>(channels);
    // The division drops a partial frame: 7 stereo values make 3 frames, so 6 values are kept.
    interleaved.resize(cappedFrames(name, interleaved.size() / width, sampleRate, log) * width);
    return std::make_shared<const AudioClip>(Key{}, std::move(name), std::move(interleaved),
                                             channels, sampleRate);
}

} // namespace engine::audio

namespace engine::audio {

ClipPtr AudioClip::deferred(std::string name, std::size_t frames, int channels, int sampleRate,
                            std::function<std::vector<std::int16_t>()> decode, Log& log) {
    // A missing decode function gives null without a warning; only a bad shape is logged.
    if (!playableShape(name, channels, sampleRate, log) || !decode) {
        return nullptr;
    }
    frames = cappedFrames(name, frames, sampleRate, log);
    return std::make_shared<const AudioClip>(Key{}, std::move(name), frames, channels, sampleRate,
                                             std::move(decode));
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    // Threads that arrive during the decode wait here until it ends, and later calls go straight
    // to the finished samples. If the decode throws, the flag stays unset and the next call tries
    // again.
    std::call_once(decoded_, [this] {
        if (decode_) {
            samples_ = decode_();
            // Releases whatever the function captured; a streamed clip keeps its own opener in
            // open_, so openReader() still works.
            decode_ = nullptr;
            // Keeps the vector in step with frames(): for 1000 stereo frames, a decode that gives
            // 1500 values is padded to 2000, so the last 250 frames are silent. An empty result
            // becomes silence throughout.
            samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0);
        }
    });
    return samples_;
}

} // namespace engine::audio

namespace engine::audio {

ClipPtr AudioClip::streamed(std::string name, std::size_t frames, int channels, int sampleRate,
                            ReaderOpener open, Log& log) {
    if (!playableShape(name, channels, sampleRate, log) || !open) {
        return nullptr;
    }
    frames = cappedFrames(name, frames, sampleRate, log);
    // Copies `open`, because the original is moved into open_ below while this runs later, from
    // samples().
    auto decode = [open, frames, channels]() -> std::vector<std::int16_t> {
        std::vector<std::int16_t> all;
        if (auto reader = open()) {
            all.resize(frames * static_cast<std::size_t>(channels));
            // The reader answers in frames, hence the multiplication. A short read shrinks the
            // vector here and samples() pads it again.
            all.resize(reader->read(all.data(), frames) * static_cast<std::size_t>(channels));
        }
        return all;
    };
    auto clip = std::make_shared<AudioClip>(Key{}, std::move(name), frames, channels, sampleRate,
                                            std::move(decode));
    // Set while the clip is still reachable only here, before it is returned as a pointer to
    // const.
    clip->open_ = std::move(open);
    return clip;
}

std::unique_ptr<SampleReader> AudioClip::openReader() const {
    return open_ ? open_() : nullptr;
}

} // namespace engine::audio
