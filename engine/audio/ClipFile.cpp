/*
 * Turns a sound file into a clip, choosing the path by extension. A WAV file is loaded and
 * converted to 16-bit mono or stereo at once, while an Ogg Vorbis file is kept encoded in memory
 * and opened only to learn its shape and length, with readers decoding it later. The helpers
 * return null and leave a reason in `failure`, which decodeClipFile puts into one warning.
 */
#include "engine/audio/ClipFile.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "engine/audio/VorbisReader.hpp"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::audio {

namespace {

// Borrows its bytes: whoever fills it must keep the buffer alive until the conversion has copied
// them.
struct Decoded {
    SDL_AudioFormat format;
    int channels;
    int rate;
    const Uint8* bytes;
    std::size_t size;
};

// Any SDL sample format and channel count to 16-bit mono or stereo at the same rate.
bool toClipSamples(const Decoded& in, std::vector<std::int16_t>& out, int& channels) {
    // Mono stays mono, and anything above two channels is mixed down to stereo.
    channels = std::min(in.channels, 2);
    // No data is not a failure here: it leads to a clip of zero frames, with no conversion set up.
    if (in.size == 0) {
        out.clear();
        return true;
    }
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so nothing is resampled.
    if (SDL_BuildAudioCVT(&cvt, in.format, static_cast<Uint8>(in.channels), in.rate, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), in.rate) < 0) {
        return false;
    }
    // SDL converts in place and may need len_mult times the input size while it works, so the
    // buffer is made that large before the bytes are copied in.
    std::vector<Uint8> work(in.size * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), in.bytes, in.size);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(in.size);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        return false;
    }
    // When no conversion is needed SDL_ConvertAudio is skipped and len_cvt holds no result, so the
    // input size counts. For example, 1000 bytes of 8-bit mono convert to 2000 bytes, which is
    // 1000 samples.
    const std::size_t size = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : in.size;
    out.resize(size / sizeof(std::int16_t));
    std::memcpy(out.data(), work.data(), out.size() * sizeof(std::int16_t));
    return true;
}

ClipPtr makeClip(const Decoded& decoded, std::string name, Log& log, const char*& failure) {
    if (decoded.rate <= 0) {
        failure = "no sample rate";
        return nullptr;
    }
    std::vector<std::int16_t> samples;
    int channels = 0;
    if (!toClipSamples(decoded, samples, channels)) {
        failure = SDL_GetError();
        return nullptr;
    }
    return AudioClip::fromPcm(std::move(name), std::move(samples), channels, decoded.rate, log);
}

ClipPtr decodeWav(const assets::AssetLoader& loader, const std::filesystem::path& file,
                  std::string name, Log& log, const char*& failure) {
    assets::RwopsPtr rw = loader.open(file, limits::kSoundFileBytes);
    if (!rw) {
        failure = "the file cannot be read";
        return nullptr;
    }
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream, on failure too, so release() gives up ownership first;
    // otherwise it would be closed twice.
    if (!SDL_LoadWAV_RW(rw.release(), 1, &spec, &bytes, &size)) {
        failure = SDL_GetError();
        return nullptr;
    }
    // SDL allocated the bytes, so SDL must free them; that happens on return, after makeClip has
    // copied the samples.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, &SDL_FreeWAV);
    return makeClip({spec.format, spec.channels, spec.freq, bytes, size}, std::move(name), log,
                    failure);
}

// The length from the stream's headers and its last page; the samples are read as it plays.
ClipPtr deferVorbis(const assets::AssetLoader& loader, const std::filesystem::path& file,
                    std::string name, Log& log, const char*& failure) {
    std::optional<std::string> read = loader.read(file, limits::kMusicFileBytes);
    if (!read) {
        failure = "the file cannot be read";
        return nullptr;
    }
    // Shared, because the opener below keeps the encoded bytes for as long as the clip may make
    // readers; they are not read from disk again.
    auto encoded = std::make_shared<const std::string>(std::move(*read));
    int error = 0;
    // The decoder takes the length as an int, so larger data is refused instead of being cut by
    // the cast.
    stb_vorbis* stream =
        encoded->size() <= static_cast<std::size_t>(INT_MAX)
            ? stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded->data()),
                                     static_cast<int>(encoded->size()), &error, nullptr)
            : nullptr;
    if (!stream) {
        failure = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    // Counts samples per channel, which is the clip's number of frames.
    const unsigned int frames = stb_vorbis_stream_length_in_samples(stream);
    stb_vorbis_close(stream);
    // The upper bound on the rate also keeps the cast to int below in range.
    if (info.channels <= 0 || info.sample_rate == 0 || info.sample_rate > 1'000'000) {
        failure = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    const int channels = std::min(info.channels, 2);
    // Takes its own copy of the name, which is moved away in the next statement. The log is held
    // by reference, so it must outlive the clip and its copies of this opener.
    auto open = [encoded, name, channels, &log]() -> std::unique_ptr<SampleReader> {
        return VorbisReader::open(encoded, name, channels, log);
    };
    return AudioClip::streamed(std::move(name), frames, channels,
                               static_cast<int>(info.sample_rate), std::move(open), log);
}

} // namespace

ClipPtr decodeClipFile(const assets::AssetLoader& loader, const std::filesystem::path& file,
                       std::string name, Log& log) {
    const std::string extension = file.extension().string();
    // Stays as the reason when neither extension matches; the comparison is case-sensitive, so
    // ".WAV" ends up here.
    const char* failure = "unknown file type (expected .wav or .ogg)";
    // Kept for the warning, since `name` is moved into the decoder.
    const std::string label = name;
    ClipPtr clip;
    if (extension == ".wav") {
        clip = decodeWav(loader, file, std::move(name), log, failure);
    } else if (extension == ".ogg") {
        clip = deferVorbis(loader, file, std::move(name), log, failure);
    }
    if (!clip) {
        log.warning("audio: cannot read sound " + label + " from " + file.string() + ": " +
                    failure);
    }
    return clip;
}

} // namespace engine::audio
