/*
 * Tests bytes in order of cost: the leading signature, the length, the header's dimensions, then a
 * full decode. The first step that fails gives the reason, and passing them all gives an empty
 * string.
 */
#include "platform/PictureCheck.hpp"

#include <climits>
#include <memory>
#include <stb/stb_image.h>

namespace platform {

namespace {

// substr stops at the end, so bytes shorter than the magic compare unequal instead of being read
// past.
bool startsWith(std::string_view bytes, std::string_view magic) {
    return bytes.substr(0, magic.size()) == magic;
}

struct PixelsDeleter {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

} // namespace

std::string PictureCheck::problem(std::string_view bytes) const {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
    if (!startsWith(bytes, kPng) && !startsWith(bytes, kJpeg)) {
        return "not a PNG or JPEG picture";
    }
    // stb_image takes the length as an int; the cast below would otherwise lose the true size.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return "too large to decode";
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // The header first: a small file may claim a huge picture.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        return "the picture's header does not read";
    }
    if (width <= 0 || height <= 0 || width > maxSide_ || height > maxSide_) {
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is larger than " + std::to_string(maxSide_) + " on a side";
    }
    // The decode is only a test: the pixels are freed on return. Four channels are asked for, so a
    // picture of 2048 x 2048 takes 2048 x 2048 x 4 bytes, 16 MiB.
    std::unique_ptr<unsigned char, PixelsDeleter> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4));
    if (!pixels) {
        return std::string("the picture does not decode: ") + stbi_failure_reason();
    }
    return {};
}

} // namespace platform
