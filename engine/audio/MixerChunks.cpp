/*
 * Keeps one converted copy of each clip for the mixer, in a table keyed by the clip's address.
 * chunkFor() answers from the table, or has convert() run the samples through an SDL stream and
 * wraps the resulting bytes in a chunk. The chunk points into its entry's bytes without owning
 * them, so release() has to come before the entry is erased. Entries hold their clips weakly,
 * which is how dropUnused() finds those that are gone.
 */
#include "engine/audio/MixerChunks.hpp"

#include "engine/Log.hpp"

#include <limits>
#include <memory>

namespace engine::audio {

namespace {

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

} // namespace

MixerChunks::~MixerChunks() {
    clear();
}

void MixerChunks::clear() {
    for (auto& [key, entry] : entries_) {
        release(entry);
    }
    entries_.clear();
}

void MixerChunks::release(Entry& entry) const {
    // Mix_FreeChunk halts any channel still playing it before the bytes go.
    mix_.FreeChunk(entry.chunk);
    entry.chunk = nullptr;
}

bool MixerChunks::convert(const AudioClip& clip, std::vector<Uint8>& bytes) const {
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.sampleRate(),
                           format_.format, static_cast<Uint8>(format_.channels), format_.rate));
    if (!stream) {
        return false;
    }
    const auto& samples = clip.samples();
    // SDL takes the length as an int: a longer clip would wrap around and overrun its buffer.
    const std::size_t length = samples.size() * sizeof(std::int16_t);
    // The limit of 2147483647 bytes is about 3.1 hours of 48000 Hz stereo.
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        // chunkFor() prints SDL's error text in its warning, so a refusal made here has to set it.
        SDL_SetError("the clip is too long to convert");
        return false;
    }
    // Without the flush, the converter could hold back the last samples and the count below would
    // miss them.
    if (SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(length)) < 0 ||
        SDL_AudioStreamFlush(stream.get()) < 0) {
        return false;
    }
    const int available = SDL_AudioStreamAvailable(stream.get());
    bytes.resize(static_cast<std::size_t>(available));
    const int got = SDL_AudioStreamGet(stream.get(), bytes.data(), available);
    if (got < 0) {
        return false;
    }
    const std::size_t frame = static_cast<std::size_t>(format_.bytesPerFrame());
    bytes.resize(static_cast<std::size_t>(got) / frame * frame);
    return true;
}

Mix_Chunk* MixerChunks::chunkFor(const ClipPtr& clip) {
    // An empty clip is no failure, so it gets no warning.
    if (!clip || clip->frames() == 0) {
        return nullptr;
    }
    auto found = entries_.find(clip.get());
    if (found != entries_.end()) {
        if (found->second.clip.lock() == clip) {
            return found->second.chunk;
        }
        // A clip that died left its address to this one.
        release(found->second);
        entries_.erase(found);
    }
    Entry entry{clip, {}, nullptr};
    if (!convert(*clip, entry.bytes) || entry.bytes.empty()) {
        log_.warning("audio: cannot convert clip " + clip->name() +
                     " for the mixer: " + SDL_GetError());
        return nullptr;
    }
    entry.chunk = mix_.QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
    if (!entry.chunk) {
        log_.warning("audio: the mixer refused clip " + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    // Moving the entry hands over the vector's buffer as it is, so the chunk's pointer into it
    // stays good; a copied entry would leave it dangling. Later growth of the map does not move
    // its entries either.
    return entries_.emplace(clip.get(), std::move(entry)).first->second.chunk;
}

void MixerChunks::dropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.clip.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::audio
