#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Log;
} // namespace engine

namespace engine::audio {

class SampleReader;
class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

// A decoded sound: 16-bit PCM, mono or stereo, interleaved, at its own sample rate. Clips are
// immutable and shared; the device converts them to its own format when it first plays them.
class AudioClip {
public:
    // The clip `name` from the engine's sounds folder, decoded once and cached (see AudioClips).
    // Null, with one warning for that name, when it is missing or unreadable.
    static ClipPtr load(Engine& engine, std::string_view name);

    // A clip made from samples in memory (synthesised speech, generated tones). Null, with a
    // warning, unless `channels` is 1 or 2 and `sampleRate` is positive; a trailing partial
    // frame is dropped.
    static ClipPtr fromPcm(std::string name, std::vector<std::int16_t> interleaved, int channels,
                           int sampleRate, Log& log);

    // A clip whose length is known (from a file's header) and whose samples are decoded by
    // `decode` only when first asked for, so that a device that plays nothing never decodes
    // it. The decoded samples are cut or padded with silence to `frames`; null, with a
    // warning, on the same terms as fromPcm.
    static ClipPtr deferred(std::string name, std::size_t frames, int channels, int sampleRate,
                            std::function<std::vector<std::int16_t>()> decode, Log& log);

    // Opens a reader at the clip's first frame; null when the data cannot be read (it says why
    // in the log). Called on any thread.
    using ReaderOpener = std::function<std::unique_ptr<SampleReader>()>;
    // A deferred clip that can also be played as it is read (`openReader`), so that a device
    // never needs it whole; `samples()` reads it whole through a reader.
    static ClipPtr streamed(std::string name, std::size_t frames, int channels, int sampleRate,
                            ReaderOpener open, Log& log);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return frames_; }
    // Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }
    // Decodes a deferred clip on the first call (any thread; once).
    const std::vector<std::int16_t>& samples() const;
    // Made by `streamed`: the device may read it as it plays instead of asking for samples().
    bool streams() const { return static_cast<bool>(open_); }
    // A new reader from the first frame; null when the clip does not stream or cannot be read.
    std::unique_ptr<SampleReader> openReader() const;

private:
    // Only the factories above make clips (make_shared needs a public constructor).
    struct Key {
        explicit Key() = default;
    };

public:
    AudioClip(Key, std::string name, std::vector<std::int16_t> samples, int channels,
              int sampleRate)
        : name_(std::move(name)), samples_(std::move(samples)),
          frames_(samples_.size() / static_cast<std::size_t>(channels)), channels_(channels),
          sampleRate_(sampleRate) {}
    AudioClip(Key, std::string name, std::size_t frames, int channels, int sampleRate,
              std::function<std::vector<std::int16_t>()> decode)
        : name_(std::move(name)), frames_(frames), channels_(channels), sampleRate_(sampleRate),
          decode_(std::move(decode)) {}

private:
    std::string name_;
    mutable std::vector<std::int16_t> samples_;
    std::size_t frames_;
    int channels_;
    int sampleRate_;
    mutable std::function<std::vector<std::int16_t>()> decode_;
    mutable std::once_flag decoded_;
    ReaderOpener open_;
};

} // namespace engine::audio
