#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::render {

// An opaque RGB picture, 3 bytes per pixel, rows top to bottom.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Writes `image` as a PNG file; on failure returns false and fills `error`.
bool writePng(const RgbImage& image, const std::filesystem::path& file, std::string& error);

} // namespace engine::render
