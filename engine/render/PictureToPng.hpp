#pragma once

#include <filesystem>
#include <string>

namespace engine::render {

// Larger pictures are refused rather than decoded.
inline constexpr int kMaxEncodedSide = 8192;

// Decodes a picture file (PNG or JPEG) and writes it again as a PNG file, transparent parts laid
// over white; on failure returns false and fills `error`.
bool encodeAsPng(const std::filesystem::path& source, const std::filesystem::path& file,
                 std::string& error);

} // namespace engine::render
