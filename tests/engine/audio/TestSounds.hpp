/*
 * Makes sounds for the audio tests out of numbers, so that they need no sound files of their own.
 * `toneClip` hands the samples from `tone` to the engine as a clip in memory, while `writeWav`
 * puts a header and silent samples on disk through `putLittleEndian`. The functions are inline so
 * that several test files can include them.
 */
#pragma once

#include "engine/Log.hpp"
#include "engine/audio/AudioClip.hpp"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace audiotest {

// A sine tone, or silence at frequency 0, as interleaved 16-bit samples.
inline std::vector<std::int16_t> tone(double seconds, int rate, int channels = 1,
                                      double frequency = 440) {
    // Rounded, so that a product just below a whole number does not lose a frame; 0.5 s at 22050
    // gives 11025 frames.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(f) / rate;
        // The peak of 8000 is about a quarter of the 16-bit range, so even four tones at full
        // volume add up to 32000 and do not clip.
        const auto value = static_cast<std::int16_t>(std::lround(8000 * std::sin(phase)));
        for (int c = 0; c < channels; ++c) {
            // Every channel gets the same value; in stereo, frame 3 fills indexes 6 and 7.
            samples[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
        }
    }
    return samples;
}

inline engine::audio::ClipPtr toneClip(std::string name, double seconds, engine::Log& log,
                                       int rate = 22050, int channels = 1) {
    return engine::audio::AudioClip::fromPcm(std::move(name), tone(seconds, rate, channels),
                                             channels, rate, log);
}

inline void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first, whatever the machine's own order: 0x1234 in two bytes is written as
        // 34, then 12.
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A PCM WAV file of `frames` frames: 16-bit samples, or 8-bit unsigned ones.
inline void writeWav(const std::filesystem::path& file, std::size_t frames, int channels, int rate,
                     int bits = 16) {
    const auto bytesPerFrame = static_cast<std::uint32_t>(channels * bits / 8);
    const auto dataSize = static_cast<std::uint32_t>(frames) * bytesPerFrame;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 36 bytes of header follow them, then the
    // data.
    putLittleEndian(out, 36 + dataSize, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(rate) * bytesPerFrame, 4);
    putLittleEndian(out, bytesPerFrame, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(bits), 2);
    out.write("data", 4);
    putLittleEndian(out, dataSize, 4);
    for (std::uint32_t i = 0; i < dataSize; ++i) {
        // Unsigned 8-bit samples have their middle at 0x80, so that is their silence; 16-bit ones
        // are silent at 0.
        out.put(static_cast<char>(bits == 8 ? 0x80 : 0));
    }
}

} // namespace audiotest
