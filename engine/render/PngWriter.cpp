/*
 * Checks that the buffer holds exactly three bytes per pixel, makes the parent folder and writes
 * the file in one call of libpng's simplified API.
 */
#include "engine/render/PngWriter.hpp"

#include <cstring>
#include <png.h>

namespace engine::render {

bool writePng(const RgbImage& image, const std::filesystem::path& file, std::string& error) {
    const auto expected = static_cast<std::size_t>(image.width) * image.height * 3;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        error = "empty or malformed picture";
        return false;
    }
    // The error code is not read: if the folder could not be made, the write below fails and
    // reports it.
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(),
                                           image.width * 3, nullptr);
    if (!ok) {
        // libpng's own message is preferred, with a general one when it left none.
        error = png.message[0] != '\0' ? png.message : "libpng could not write the file";
        png_image_free(&png);
        return false;
    }
    return true;
}

} // namespace engine::render
