/*
 * Turns a picture file into ARGB pixels and notes whether they are all opaque. The steps run from
 * cheap to costly: open the file with a byte limit, check the size in the header, decode, convert,
 * then scan the alpha. A step that fails ends the call with null pixels.
 */
#include "engine/render/SpriteDecode.hpp"

#include "engine/Limits.hpp"
#include "engine/assets/PngHeader.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/SurfaceOps.hpp"

#include <cstdint>

namespace engine::render {

namespace {

// Rows are found through the pitch, which may be larger than the width in bytes. Alpha is the top
// byte of the pixel, and the first one below 0xFF settles the answer.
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

DecodedSprite decodeSprite(const assets::AssetLoader& loader, const std::filesystem::path& file,
                           Log& log, const std::string& imageSoname) {
    assets::RwopsPtr stream = loader.open(file, limits::kSpriteFileBytes);
    if (!stream) {
        return {};
    }
    // The header first: a small file may claim a picture too large to hold.
    if (auto size = assets::readPngSize(*stream);
        size &&
        (size->width > limits::kSpriteSidePixels || size->height > limits::kSpriteSidePixels)) {
        log.warning("render: sprite " + file.string() + " is " + std::to_string(size->width) + "x" +
                    std::to_string(size->height) + " pixels, more than " +
                    std::to_string(limits::kSpriteSidePixels) + " a side; not drawn");
        return {};
    }
    DecodedPicture loaded = decodePicture(*stream, log, imageSoname);
    if (!loaded.surface) {
        // A lack of any decoder is not this file's fault, so it is not reported for each sprite.
        if (!loaded.noDecoder) {
            log.warning("render: could not read sprite " + file.string() + ": " + loaded.error);
        }
        return {};
    }
    SurfacePtr pixels = toArgb(*loaded.surface);
    if (!pixels) {
        log.warning("render: could not convert sprite " + file.string() + ": " + SDL_GetError());
        return {};
    }
    // Has to be worked out before the surface is moved into the result, which leaves `pixels`
    // null.
    const bool opaque = isOpaque(*pixels);
    return {std::move(pixels), opaque};
}

} // namespace engine::render
