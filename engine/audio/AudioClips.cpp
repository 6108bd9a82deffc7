/*
 * Finds sounds by name in one folder, remembers each outcome, and can read the folder ahead on a
 * worker. get() tries the cache, then the preloader, then the disk, and records what the last two
 * give. The worker is handed names() and read(), which leave the cache alone, so the map is
 * touched only by the callers of get() and clear() and has no lock.
 */
#include "engine/audio/AudioClips.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/ClipFile.hpp"

#include <set>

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

AudioClips::~AudioClips() = default;

ClipPtr AudioClips::get(std::string_view name) {
    if (auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    // Two kinds of nothing differ here: an empty optional means the preloader has no answer, so
    // the file is read now, while an optional holding a null clip means it was tried and failed,
    // so it is neither read nor warned about again.
    std::optional<ClipPtr> preloaded = preload_ ? preload_->take(std::string(name)) : std::nullopt;
    ClipPtr clip = preloaded ? std::move(*preloaded) : read(name);
    // Null is stored as well, which is what keeps a missing sound from being searched for at each
    // call.
    clips_.emplace(std::string(name), clip);
    return clip;
}

ClipPtr AudioClips::read(std::string_view name) const {
    const Resources sounds(folder_);
    if (auto file = sounds.locate(name, {kExtensions[0], kExtensions[1]})) {
        return decodeClipFile(loader_, *file, std::string(name), log_);
    }
    log_.warning("audio: no sound named " + std::string(name) + " in " + folder_.string() +
                 " (tried .wav and .ogg)");
    return nullptr;
}

std::vector<std::string> AudioClips::names() const {
    // The set gives one sorted entry per name, so click.wav and click.ogg together yield a single
    // "click".
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const auto extension = entry.path().extension().string();
        if (entry.is_regular_file(ec) &&
            (extension == kExtensions[0] || extension == kExtensions[1])) {
            names.insert(entry.path().stem().string());
        }
    }
    if (ec) {
        log_.warning("audio: cannot list the sounds folder " + folder_.string() + ": " +
                     ec.message());
    }
    return {names.begin(), names.end()};
}

void AudioClips::preloadInBackground() {
    if (!preload_) {
        preload_ = std::make_unique<ClipPreload>(
            [this] { return names(); }, [this](const std::string& name) { return read(name); });
    }
}

} // namespace engine::audio
