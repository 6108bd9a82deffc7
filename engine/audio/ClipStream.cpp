/*
 * Moves a clip from its reader through an SDL converter into a byte ring, and from there to the
 * mixer. On the feeder's side fill() alternates between readPiece(), which puts samples into the
 * converter, and moveConverted(), which brings them out into the window; take() empties the window
 * on the mixer's thread. Progress passes between the threads in the ring and two atomics:
 * allWritten_, set when nothing more will be written, and given_, which position() turns into
 * seconds.
 */
#include "engine/audio/ClipStream.hpp"

#include "engine/Log.hpp"
#include "engine/audio/SampleReader.hpp"

#include <SDL_audio.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::audio {

namespace {

// Whole frames, and at least one: at 48000 Hz with 4-byte frames, 0.3 s is 14400 frames, so 57600
// bytes.
std::size_t windowCapacity(const MixerChunks::Format& format) {
    const auto frame = static_cast<std::size_t>(std::max(format.bytesPerFrame(), 1));
    const auto frames =
        static_cast<std::size_t>(std::ceil(ClipStream::kWindowSeconds * std::max(format.rate, 1)));
    return std::max<std::size_t>(frames, 1) * frame;
}

} // namespace

ClipStream::ClipStream(ClipPtr clip, bool looping, MixerChunks::Format format, Log& log)
    : clip_(std::move(clip)), looping_(looping), format_(format), log_(log),
      window_(windowCapacity(format)) {}

ClipStream::~ClipStream() {
    if (convert_) {
        SDL_FreeAudioStream(convert_);
    }
}

bool ClipStream::start() {
    // Set before anything can fail, so that a failed start is neither tried nor logged again on
    // the next fill().
    started_ = true;
    convert_ =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip_->channels()), clip_->sampleRate(),
                           format_.format, static_cast<Uint8>(format_.channels), format_.rate);
    if (!convert_) {
        log_.warning("audio: cannot convert clip " + clip_->name() +
                     " for the mixer: " + SDL_GetError() + "; it plays as silence");
        return false;
    }
    reader_ = clip_->openReader();
    return true;
}

void ClipStream::fill() {
    if (!started_ && !start()) {
        allWritten_.store(true, std::memory_order_release);
    }
    if (!convert_) {
        return;
    }
    const auto frame = static_cast<std::size_t>(format_.bytesPerFrame());
    while (!allWritten_.load(std::memory_order_relaxed) && window_.room() >= frame) {
        // What is already converted goes out first; another piece is read only when less than a
        // frame is waiting, which keeps the converter's backlog short.
        if (SDL_AudioStreamAvailable(convert_) >= static_cast<int>(frame)) {
            moveConverted();
        } else if (sourceDone_) {
            // Released after the last write to the window: whoever sees the flag in ended() sees
            // those bytes too, and cannot find the window empty too early.
            allWritten_.store(true, std::memory_order_release);
        } else {
            readPiece();
        }
    }
}

void ClipStream::moveConverted() {
    const auto frame = static_cast<std::size_t>(format_.bytesPerFrame());
    // Cut to whole frames, so the window never holds part of one: with 4-byte frames, room for
    // 4099 bytes takes 4096.
    const std::size_t want = std::min(window_.room(), converted_.size()) / frame * frame;
    const int got = SDL_AudioStreamGet(convert_, converted_.data(), static_cast<int>(want));
    if (got <= 0) {
        // Nothing more will come out of a converter that fails.
        sourceDone_ = true;
        // Leaves nothing available, so fill() reaches its sourceDone_ branch instead of coming
        // back here for ever.
        SDL_AudioStreamClear(convert_);
        return;
    }
    window_.write(converted_.data(), static_cast<std::size_t>(got));
}

void ClipStream::readPiece() {
    const auto channels = static_cast<std::size_t>(clip_->channels());
    // The last piece of a pass is shorter: 5000 frames are read as 2048, 2048 and 904.
    const std::size_t want = std::min(kPieceFrames, clip_->frames() - passFrames_);
    const std::size_t got = reader_ ? reader_->read(piece_.data(), want) : 0;
    if (reader_ && got < want && !warnedShort_) {
        warnedShort_ = true;
        log_.warning(
            "audio: sound " + clip_->name() + " could be read only to " +
            std::to_string((passFrames_ + got) / static_cast<std::size_t>(clip_->sampleRate())) +
            " s of its " + std::to_string(static_cast<int>(clip_->length())) +
            " s; the rest plays as silence");
    }
    // A stream shorter than its headers said keeps its length, in silence, as a decoded clip does.
    std::fill(piece_.begin() + static_cast<std::ptrdiff_t>(got * channels),
              piece_.begin() + static_cast<std::ptrdiff_t>(want * channels), std::int16_t{0});
    // Counts the frames wanted, not those read, so the silence filled in above keeps the clip's
    // length.
    passFrames_ += want;
    const bool put =
        want == 0 ||
        SDL_AudioStreamPut(convert_, piece_.data(),
                           static_cast<int>(want * channels * sizeof(std::int16_t))) == 0;
    const bool passOver = passFrames_ >= clip_->frames();
    // An empty clip must stop here even when looping: its passes would add nothing and fill()
    // would never finish.
    if (!put || (passOver && !looping_) || clip_->frames() == 0) {
        SDL_AudioStreamFlush(convert_);
        sourceDone_ = true;
        return;
    }
    // The converter is not flushed between passes, so the end of one runs straight into the start
    // of the next.
    if (passOver) {
        passFrames_ = 0;
        if (reader_ && !reader_->rewind()) {
            log_.warning("audio: cannot go back to the start of " + clip_->name() +
                         "; its next passes play as silence");
            reader_.reset();
        }
    }
}

void ClipStream::take(std::uint8_t* out, std::size_t length) {
    const std::size_t got = window_.read(out, length);
    std::memset(out + got, 0, length - got);
    given_.fetch_add(got, std::memory_order_relaxed);
}

bool ClipStream::ended() const {
    // The flag is read before the size. The other way round, the feeder could write its last bytes
    // between the two reads and the clip would seem over with sound still waiting.
    return allWritten_.load(std::memory_order_acquire) && window_.size() == 0;
}

double ClipStream::position() const {
    const double bytesPerSecond = static_cast<double>(format_.rate) * format_.bytesPerFrame();
    if (bytesPerSecond <= 0) {
        return 0;
    }
    const double seconds =
        static_cast<double>(given_.load(std::memory_order_relaxed)) / bytesPerSecond;
    const double length = clip_->length();
    // At 192000 bytes a second, 480000 bytes are 2.5 s: in a 2 s clip that is 0.5 when looping,
    // and 2 when played once.
    return looping_ && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length);
}

} // namespace engine::audio
