#include "engine/render/SpriteLibrary.hpp"

#include "engine/render/SpriteDecode.hpp"
#include "engine/render/SpritePrefetch.hpp"
#include "engine/render/SurfaceOps.hpp"

#include <algorithm>

namespace engine::render {

namespace {

bool isPicture(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

Color meanColour(const SDL_Surface& argb) {
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            sum[0] += (row[x] >> 16) & 0xFF;
            sum[1] += (row[x] >> 8) & 0xFF;
            sum[2] += row[x] & 0xFF;
        }
    }
    const double count = std::max(1.0, static_cast<double>(argb.w) * argb.h) * 255;
    return {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
            static_cast<float>(sum[2] / count), 1};
}

} // namespace

std::optional<Color> SpriteLibrary::tone(std::string_view name) {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) {
        return std::nullopt;
    }
    Entry& entry = found->second;
    if (!entry.pixels &&
        (entry.file.empty() ||
         !decode(entry, prefetch_ ? prefetch_->take(found->first) : std::nullopt))) {
        return std::nullopt;
    }
    if (!entry.opaque) {
        return std::nullopt;
    }
    if (!entry.tone) {
        entry.tone = meanColour(*entry.pixels);
    }
    return entry.tone;
}

int SpriteLibrary::addFolder(const std::filesystem::path& folder) {
    int added = 0;
    for (const std::string& relative : loader_.list(folder)) {
        std::filesystem::path name(relative);
        if (!isPicture(name)) {
            continue;
        }
        name.replace_extension();
        entries_[name.generic_string()] =
            Entry{folder / relative, nullptr, nullptr, nullptr, false, std::nullopt};
        reportedMissing_.erase(name.generic_string());
        ++added;
    }
    return added;
}

bool SpriteLibrary::add(const std::string& name, const std::filesystem::path& file) {
    if (prefetch_) {
        prefetch_->take(name); // the folder's picture of that name is replaced, not used
    }
    Entry entry{file, nullptr, nullptr, nullptr, false, std::nullopt};
    if (!decode(entry, std::nullopt)) {
        return false;
    }
    entries_[name] = std::move(entry);
    reportedMissing_.erase(name);
    return true;
}

bool SpriteLibrary::decode(Entry& entry, std::optional<DecodedSprite> ready) {
    const std::filesystem::path file = std::move(entry.file);
    entry.file.clear(); // tried once: a broken file is not read again every frame
    DecodedSprite decoded = ready ? std::move(*ready) : decodeSprite(loader_, file, log_);
    if (!decoded.pixels) {
        return false;
    }
    entry.pixels = std::move(decoded.pixels);
    entry.opaque = decoded.opaque;
    entry.tone.reset();
    entry.texture.reset();
    entry.silhouette.reset();
    ++decoded_;
    return true;
}

void SpriteLibrary::prefetch() {
    if (prefetch_) {
        return;
    }
    std::vector<SpritePrefetch::Job> jobs;
    for (const auto& [name, entry] : entries_) {
        if (!entry.pixels && !entry.file.empty()) {
            jobs.push_back({name, entry.file});
        }
    }
    if (!jobs.empty()) {
        prefetch_ = std::make_unique<SpritePrefetch>(std::move(jobs), log_);
    }
}

std::size_t SpriteLibrary::prefetched() const {
    return prefetch_ ? prefetch_->finished() : 0;
}

SpriteLibrary::SpriteLibrary(Log& log) : log_(log), loader_(log) {}

SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::setRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) {
        return;
    }
    for (auto& [name, entry] : entries_) {
        entry.texture.reset();
        entry.silhouette.reset();
    }
    renderer_ = renderer;
}

std::optional<Sprite> SpriteLibrary::find(std::string_view name, bool silhouette) {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) {
        if (reportedMissing_.insert(std::string(name)).second) {
            log_.warning("render: sprite '" + std::string(name) +
                         "' not found in assets/sprites; drawing its colour instead");
        }
        return std::nullopt;
    }
    Entry& entry = found->second;
    if (!entry.pixels &&
        (entry.file.empty() ||
         !decode(entry, prefetch_ ? prefetch_->take(found->first) : std::nullopt))) {
        return std::nullopt;
    }
    if (!entry.texture && renderer_) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, entry.pixels.get()));
        if (!entry.texture) {
            log_.warning("render: could not make a texture for sprite '" + found->first +
                         "': " + SDL_GetError());
            return std::nullopt;
        }
        ++texturesCreated_;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    if (!entry.texture) {
        return std::nullopt;
    }
    if (silhouette) {
        if (!entry.silhouette) {
            SurfacePtr shape(SDL_DuplicateSurface(entry.pixels.get()));
            if (!shape) {
                return std::nullopt;
            }
            paintShape(*shape, SDL_Color{255, 255, 255, 255});
            entry.silhouette.reset(SDL_CreateTextureFromSurface(renderer_, shape.get()));
            if (!entry.silhouette) {
                return std::nullopt;
            }
            ++texturesCreated_;
            SDL_SetTextureBlendMode(entry.silhouette.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.silhouette.get(), SDL_ScaleModeLinear);
        }
        return Sprite{entry.silhouette.get(), entry.pixels->w, entry.pixels->h, false};
    }
    return Sprite{entry.texture.get(), entry.pixels->w, entry.pixels->h, entry.opaque};
}

} // namespace engine::render
