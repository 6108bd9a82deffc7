#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/MixerLibrary.hpp"

#include <SDL_audio.h>
#include <unordered_map>
#include <vector>

namespace engine::audio {

// Clips converted to the open mixer's format, made on first play and freed once their clip is
// gone. Whoever plays a chunk keeps its clip alive until the chunk stops.
class MixerChunks {
public:
    struct Format {
        int rate;
        SDL_AudioFormat format;
        int channels;
        int bytesPerFrame() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
    };

    MixerChunks(const MixerLibrary& mix, Format format, Log& log)
        : mix_(mix), format_(format), log_(log) {}
    ~MixerChunks();
    MixerChunks(const MixerChunks&) = delete;
    MixerChunks& operator=(const MixerChunks&) = delete;

    // Null (with a warning) when the clip cannot be converted, or when it is empty.
    Mix_Chunk* chunkFor(const ClipPtr& clip);
    // Frees the chunks of clips nobody holds any more.
    void dropUnused();
    // Frees every chunk (before the mixer closes).
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    bool convert(const AudioClip& clip, std::vector<Uint8>& bytes) const;
    void release(Entry& entry) const;

    const MixerLibrary& mix_;
    Format format_;
    Log& log_;
    std::unordered_map<const AudioClip*, Entry> entries_;
};

} // namespace engine::audio
