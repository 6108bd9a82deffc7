#pragma once

#include "engine/audio/SampleReader.hpp"

#include <memory>
#include <string>

struct stb_vorbis;

namespace engine {
class Log;
}

namespace engine::audio {

// An Ogg Vorbis stream decoded as it is read, from its encoded bytes (shared, not copied; the
// decoder holds its setup and one packet). Streams of more channels than `channels` give their
// first ones.
class VorbisReader final : public SampleReader {
public:
    // Null, with a warning naming `name`, when the bytes cannot be opened as Ogg Vorbis.
    static std::unique_ptr<VorbisReader> open(std::shared_ptr<const std::string> encoded,
                                              const std::string& name, int channels, Log& log);
    ~VorbisReader() override;
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    std::size_t read(std::int16_t* out, std::size_t frames) override;
    bool rewind() override;

private:
    VorbisReader(std::shared_ptr<const std::string> encoded, stb_vorbis* stream, int channels)
        : encoded_(std::move(encoded)), stream_(stream), channels_(channels) {}

    std::shared_ptr<const std::string> encoded_;
    stb_vorbis* stream_;
    int channels_;
};

} // namespace engine::audio
