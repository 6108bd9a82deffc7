#include "engine/audio/AudioClips.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/ClipFile.hpp"

namespace engine::audio {

namespace {

constexpr std::string_view kExtensions[] = {".wav", ".ogg"};

} // namespace

AudioClips::AudioClips(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), log_(log), loader_(log) {}

AudioClips& AudioClips::of(Engine& engine) {
    if (auto* clips = engine.services().get<AudioClips>()) {
        return *clips;
    }
    return engine.services().set(
        std::make_shared<AudioClips>(engine.resources().root() / "sounds", engine.log()));
}

ClipPtr AudioClips::get(std::string_view name) {
    if (auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    ClipPtr clip;
    const Resources sounds(folder_);
    if (auto file = sounds.locate(name, {kExtensions[0], kExtensions[1]})) {
        clip = decodeClipFile(loader_, *file, std::string(name), log_);
    } else {
        log_.warning("audio: no sound named " + std::string(name) + " in " + folder_.string() +
                     " (tried .wav and .ogg)");
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

void AudioClips::preloadAll() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const auto extension = entry.path().extension().string();
        if (entry.is_regular_file(ec) &&
            (extension == kExtensions[0] || extension == kExtensions[1])) {
            get(entry.path().stem().string());
        }
    }
    if (ec) {
        log_.warning("audio: cannot list the sounds folder " + folder_.string() + ": " +
                     ec.message());
    }
}

} // namespace engine::audio
