/*
 * Decodes Ogg Vorbis from memory on demand with stb_vorbis. The decoder reads straight from the
 * encoded bytes, so the reader holds a reference to them until it has closed the decoder.
 */
#include "engine/audio/VorbisReader.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <climits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::audio {

std::unique_ptr<VorbisReader> VorbisReader::open(std::shared_ptr<const std::string> encoded,
                                                 const std::string& name, int channels, Log& log) {
    int error = 0;
    stb_vorbis* stream =
        encoded && encoded->size() <= static_cast<std::size_t>(INT_MAX)
            ? stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded->data()),
                                     static_cast<int>(encoded->size()), &error, nullptr)
            : nullptr;
    if (!stream) {
        log.warning("audio: cannot stream sound " + name +
                    ": not a readable Ogg Vorbis stream (error " + std::to_string(error) +
                    "); it plays as silence");
        return nullptr;
    }
    return std::unique_ptr<VorbisReader>(new VorbisReader(std::move(encoded), stream, channels));
}

VorbisReader::~VorbisReader() {
    stb_vorbis_close(stream_);
}

std::size_t VorbisReader::read(std::int16_t* out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        // Dividing by 8 keeps ask * channels_ within an int for up to 8 channels.
        const auto ask = static_cast<int>(std::min<std::size_t>(frames - done, INT_MAX / 8));
        // Takes its room in samples but returns frames; 0 means the stream is over, so a short
        // result marks the end.
        const int got = stb_vorbis_get_samples_short_interleaved(
            stream_, channels_, out + done * static_cast<std::size_t>(channels_), ask * channels_);
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool VorbisReader::rewind() {
    return stb_vorbis_seek_start(stream_) != 0;
}

} // namespace engine::audio
