/*
 * Builds a one-colour picture in memory and encodes it as a PNG without touching the disk.
 */
#include "tests/testkit/TestPictures.hpp"

#include <stb/stb_image_write.h>
#include <vector>

namespace testkit {

std::string pngPicture(int width, int height, std::uint32_t rgb) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        // The cast keeps the low eight bits: 0x3366cc gives 0x33, then 0x3366 cut to 0x66, then
        // 0xcc.
        pixels[i] = static_cast<unsigned char>(rgb >> 16);
        pixels[i + 1] = static_cast<unsigned char>(rgb >> 8);
        pixels[i + 2] = static_cast<unsigned char>(rgb);
    }
    std::string bytes;
    // The callback gets &bytes back as its context and appends, so output in several pieces would
    // also join up.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &bytes, width, height, 3, pixels.data(), width * 3);
    return bytes;
}

} // namespace testkit
