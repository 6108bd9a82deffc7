#pragma once

#include "engine/Log.hpp"
#include "engine/assets/AssetLoader.hpp"
#include "engine/render/ImageLibrary.hpp"
#include "engine/render/SdlHandles.hpp"

#include <filesystem>

namespace engine::render {

struct DecodedSprite {
    SurfacePtr pixels; // ARGB; null when the file could not be used (the log says why)
    bool opaque = false;
};

// A picture file read through `loader` and decoded to ARGB: at most limits::kSpriteFileBytes,
// and a PNG whose header states a side over limits::kSpriteSidePixels is refused before it is
// decoded. Without SDL_image (opened from `imageSoname`) nothing is decoded, with one warning for
// the whole process. Safe on any thread.
DecodedSprite decodeSprite(const assets::AssetLoader& loader, const std::filesystem::path& file,
                           Log& log,
                           const std::string& imageSoname = ImageLibrary::defaultSoname());

} // namespace engine::render
