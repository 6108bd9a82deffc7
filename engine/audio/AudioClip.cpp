#include "engine/audio/AudioClip.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"
#include "engine/audio/AudioClips.hpp"

namespace engine::audio {

ClipPtr AudioClip::load(Engine& engine, std::string_view name) {
    return AudioClips::of(engine).get(name);
}

ClipPtr AudioClip::fromPcm(std::string name, std::vector<std::int16_t> interleaved, int channels,
                           int sampleRate, Log& log) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        log.warning("audio: clip " + name + " has " + std::to_string(channels) + " channels at " +
                    std::to_string(sampleRate) +
                    " Hz; only mono or stereo at a positive rate can play");
        return nullptr;
    }
    interleaved.resize(interleaved.size() -
                       interleaved.size() % static_cast<std::size_t>(channels));
    const std::size_t most = limits::kClipSeconds * static_cast<std::size_t>(sampleRate) *
                             static_cast<std::size_t>(channels);
    if (interleaved.size() > most) {
        log.warning("audio: clip " + name + " is longer than " +
                    std::to_string(limits::kClipSeconds) + " s and is cut there");
        interleaved.resize(most);
    }
    return std::make_shared<const AudioClip>(Key{}, std::move(name), std::move(interleaved),
                                             channels, sampleRate);
}

} // namespace engine::audio
