#pragma once

#include "engine/assets/AssetLoader.hpp"
#include "engine/audio/AudioClip.hpp"

#include <filesystem>
#include <map>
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

    // The engine's library (its resources root / "sounds"), made on first use.
    static AudioClips& of(Engine& engine);

    ClipPtr get(std::string_view name);
    // Reads every sound of the folder now (at start-up), so no scene load waits on the disk: WAV
    // files whole, Ogg Vorbis ones only to their length (they stream as they play).
    void preloadAll();
    void clear() { clips_.clear(); }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    Log& log_;
    assets::AssetLoader loader_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

} // namespace engine::audio
