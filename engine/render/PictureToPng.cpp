/*
 * Reads a picture through the asset loader, decodes it, flattens it to RGB and hands the bytes to
 * writePng. The side limit is tested twice: on the size in a PNG header, before any memory goes
 * into decoding, and on the decoded surface, which covers pictures that gave no such size.
 */
#include "engine/render/PictureToPng.hpp"

#include "engine/Limits.hpp"
#include "engine/assets/PngHeader.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PngWriter.hpp"

namespace engine::render {

namespace {

// Blends in integers; the 127 rounds to nearest. Channel 10 at alpha 100 gives (1000 + 39525 +
// 127) / 255 = 159, where the exact value is 158.9 and plain division would give 158.
std::uint8_t overWhite(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

} // namespace

bool encodeAsPng(const assets::AssetLoader& loader, Log& log, const std::filesystem::path& source,
                 const std::filesystem::path& file, std::string& error) {
    const std::string tooLarge =
        source.string() + " is larger than " + std::to_string(kMaxEncodedSide) + " px";
    assets::RwopsPtr stream = loader.open(source, limits::kSpriteFileBytes);
    if (!stream) {
        error = "cannot read " + source.string();
        return false;
    }
    if (auto size = assets::readPngSize(*stream);
        size && (size->width > kMaxEncodedSide || size->height > kMaxEncodedSide)) {
        error = tooLarge;
        return false;
    }
    DecodedPicture decoded = decodePicture(*stream, log);
    if (!decoded.surface) {
        error = "cannot decode " + source.string() + ": " + decoded.error;
        return false;
    }
    const SurfacePtr loaded = std::move(decoded.surface);
    if (loaded->w > kMaxEncodedSide || loaded->h > kMaxEncodedSide) {
        error = tooLarge;
        return false;
    }
    // RGBA32 names the byte order R, G, B, A on any machine, so p[3] below is the alpha.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        error = std::string("cannot convert ") + source.string() + ": " + SDL_GetError();
        return false;
    }
    RgbImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may exceed 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            for (int c = 0; c < 3; ++c) {
                image.pixels.push_back(overWhite(p[c], p[3]));
            }
        }
    }
    SDL_UnlockSurface(rgba.get());
    return writePng(image, file, error);
}

} // namespace engine::render
