#include "engine/render/SpriteLibrary.hpp"

#include "engine/Limits.hpp"
#include "engine/assets/PngHeader.hpp"
#include "engine/render/SurfaceOps.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>

namespace engine::render {

namespace {

bool isPicture(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

bool isOpaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int SpriteLibrary::addFolder(const std::filesystem::path& folder) {
    int added = 0;
    for (const std::string& relative : loader_.list(folder)) {
        std::filesystem::path name(relative);
        if (!isPicture(name)) {
            continue;
        }
        name.replace_extension();
        entries_[name.generic_string()] = Entry{folder / relative, nullptr, nullptr, false};
        reportedMissing_.erase(name.generic_string());
        ++added;
    }
    return added;
}

bool SpriteLibrary::add(const std::string& name, const std::filesystem::path& file) {
    Entry entry{file, nullptr, nullptr, false};
    if (!decode(entry)) {
        return false;
    }
    entries_[name] = std::move(entry);
    reportedMissing_.erase(name);
    return true;
}

bool SpriteLibrary::decode(Entry& entry) {
    const std::filesystem::path file = std::move(entry.file);
    entry.file.clear(); // tried once: a broken file is not read again every frame
    assets::RwopsPtr stream = loader_.open(file, limits::kSpriteFileBytes);
    if (!stream) {
        return false;
    }
    // The header first: a small file may claim a picture too large to hold.
    if (auto size = assets::readPngSize(*stream);
        size &&
        (size->width > limits::kSpriteSidePixels || size->height > limits::kSpriteSidePixels)) {
        log_.warning("render: sprite " + file.string() + " is " + std::to_string(size->width) +
                     "x" + std::to_string(size->height) + " pixels, more than " +
                     std::to_string(limits::kSpriteSidePixels) + " a side; not drawn");
        return false;
    }
    SurfacePtr loaded(IMG_Load_RW(stream.get(), 0));
    if (!loaded) {
        log_.warning("render: could not read sprite " + file.string() + ": " + IMG_GetError());
        return false;
    }
    SurfacePtr pixels = toArgb(*loaded);
    if (!pixels) {
        log_.warning("render: could not convert sprite " + file.string() + ": " + SDL_GetError());
        return false;
    }
    entry.opaque = isOpaque(*pixels);
    entry.pixels = std::move(pixels);
    entry.texture.reset();
    ++decoded_;
    return true;
}

void SpriteLibrary::setRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) {
        return;
    }
    for (auto& [name, entry] : entries_) {
        entry.texture.reset();
    }
    renderer_ = renderer;
}

std::optional<Sprite> SpriteLibrary::find(std::string_view name) {
    auto found = entries_.find(std::string(name));
    if (found == entries_.end()) {
        if (reportedMissing_.insert(std::string(name)).second) {
            log_.warning("render: sprite '" + std::string(name) +
                         "' not found in assets/sprites; drawing its colour instead");
        }
        return std::nullopt;
    }
    Entry& entry = found->second;
    if (!entry.pixels && (entry.file.empty() || !decode(entry))) {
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
    return Sprite{entry.texture.get(), entry.pixels->w, entry.pixels->h, entry.opaque};
}

} // namespace engine::render
