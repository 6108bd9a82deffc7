#pragma once

#include "engine/audio/SampleReader.hpp"

#include <filesystem>
#include <memory>
#include <string>

struct stb_vorbis;

namespace engine {
class Log;
}

namespace engine::audio {

// An Ogg Vorbis file decoded as it is read (the file stays on disk; the decoder holds its setup
// and one packet). Streams of more channels than `channels` give their first ones.
class VorbisReader final : public SampleReader {
public:
    // Null, with a warning naming `name`, when the file cannot be opened as Ogg Vorbis.
    static std::unique_ptr<VorbisReader> open(const std::filesystem::path& file,
                                              const std::string& name, int channels, Log& log);
    ~VorbisReader() override;
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    std::size_t read(std::int16_t* out, std::size_t frames) override;
    bool rewind() override;

private:
    VorbisReader(stb_vorbis* stream, int channels) : stream_(stream), channels_(channels) {}

    stb_vorbis* stream_;
    int channels_;
};

} // namespace engine::audio
