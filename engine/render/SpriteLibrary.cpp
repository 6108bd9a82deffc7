#include "engine/render/SpriteLibrary.hpp"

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
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return 0;
    }
    int added = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || !isPicture(it->path())) {
            continue;
        }
        std::filesystem::path name = std::filesystem::relative(it->path(), folder, ec);
        name.replace_extension();
        if (add(name.generic_string(), it->path())) {
            ++added;
        }
    }
    return added;
}

bool SpriteLibrary::add(const std::string& name, const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        log_.warning("render: could not read sprite " + file.string() + ": " + IMG_GetError());
        return false;
    }
    SurfacePtr pixels = toArgb(*loaded);
    if (!pixels) {
        log_.warning("render: could not convert sprite " + file.string() + ": " + SDL_GetError());
        return false;
    }
    const bool opaque = isOpaque(*pixels);
    entries_[name] = Entry{std::move(pixels), nullptr, opaque};
    reportedMissing_.erase(name);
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
