#pragma once

#include "engine/assets/AssetLoader.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ClipPreload.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::audio {

// The clips of a sounds folder by name ("click" finds click.wav, else click.ogg), each read
// once and kept for the life of the library, so a scene that comes back does not read the disk
// again. A name that fails is remembered too: it warns once and stays null. Files are read
// through the asset loader.
class AudioClips {
public:
    AudioClips(std::filesystem::path folder, Log& log);
    ~AudioClips();
    AudioClips(const AudioClips&) = delete;
    AudioClips& operator=(const AudioClips&) = delete;

    // The engine's library (its resources root / "sounds"), made on first use.
    static AudioClips& of(Engine& engine);

    ClipPtr get(std::string_view name);
    // Reads every sound of the folder on a worker (a window, from its start), so that the
    // scenes built later wait on the disk for none: WAV files whole, Ogg Vorbis ones only to
    // their length (they stream as they play). get() takes what the worker has read, waits for
    // the one in its hands, and reads one it has not reached itself. Once; later calls do
    // nothing.
    void preloadInBackground();
    // How many the worker has read.
    std::size_t preloaded() const { return preload_ ? preload_->finished() : 0; }
    void clear() { clips_.clear(); }

    const std::filesystem::path& folder() const { return folder_; }

private:
    // Safe on any thread: touches nothing that changes.
    ClipPtr read(std::string_view name) const;
    std::vector<std::string> names() const;

    std::filesystem::path folder_;
    Log& log_;
    assets::AssetLoader loader_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
    // Last: its worker stops before the rest goes.
    std::unique_ptr<ClipPreload> preload_;
};

} // namespace engine::audio
