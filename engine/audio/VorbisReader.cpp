#include "engine/audio/VorbisReader.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <climits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::audio {

std::unique_ptr<VorbisReader> VorbisReader::open(const std::filesystem::path& file,
                                                 const std::string& name, int channels, Log& log) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!stream) {
        log.warning("audio: cannot stream sound " + name + " from " + file.string() +
                    ": not a readable Ogg Vorbis stream (error " + std::to_string(error) +
                    "); it plays as silence");
        return nullptr;
    }
    return std::unique_ptr<VorbisReader>(new VorbisReader(stream, channels));
}

VorbisReader::~VorbisReader() {
    stb_vorbis_close(stream_);
}

std::size_t VorbisReader::read(std::int16_t* out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        const auto ask = static_cast<int>(std::min<std::size_t>(frames - done, INT_MAX / 8));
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
