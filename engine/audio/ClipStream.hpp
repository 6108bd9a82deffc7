#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ByteRing.hpp"
#include "engine/audio/MixerChunks.hpp"

#include <array>
#include <atomic>
#include <memory>

struct _SDL_AudioStream;

namespace engine::audio {

class SampleReader;

// A streamed clip on its way to the mixer: one thread (the feeder) reads and converts it into a
// short window in the mixer's format, the mixer's thread takes from the window as it plays. No
// more than the window is ever held, however long the clip. A clip that cannot be read plays as
// silence for its length (the reader said why in the log).
class ClipStream {
public:
    // Seconds of sound decoded ahead of the mixer.
    static constexpr double kWindowSeconds = 0.3;

    ClipStream(ClipPtr clip, bool looping, MixerChunks::Format format, Log& log);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Feeder: reads until the window is full or the clip (played once) has been read whole.
    void fill();
    // Mixer's thread: the next `length` bytes; silence where the window has run dry, which does
    // not count as played.
    void take(std::uint8_t* out, std::size_t length);

    // Any thread. A clip played once has been given to the mixer whole.
    bool ended() const;
    // Seconds into the clip (within the current pass of a loop) given to the mixer.
    double position() const;
    // The bytes waiting in the window, at most windowBytes().
    std::size_t buffered() const { return window_.size(); }
    std::size_t windowBytes() const { return window_.capacity(); }
    const ClipPtr& clip() const { return clip_; }

private:
    static constexpr std::size_t kPieceFrames = 2048;

    bool start();
    void readPiece();
    void moveConverted();

    const ClipPtr clip_;
    const bool looping_;
    const MixerChunks::Format format_;
    Log& log_;
    ByteRing window_;
    // Feeder only.
    std::unique_ptr<SampleReader> reader_;
    _SDL_AudioStream* convert_ = nullptr;
    bool started_ = false;
    bool sourceDone_ = false;
    bool warnedShort_ = false;
    std::size_t passFrames_ = 0;
    std::array<std::int16_t, kPieceFrames * 2> piece_{};
    std::array<std::uint8_t, 16384> converted_{};
    // Written by the feeder, read by the others.
    std::atomic<bool> allWritten_{false};
    // Bytes taken by the mixer's thread.
    std::atomic<std::uint64_t> given_{0};
};

} // namespace engine::audio
