#pragma once

#include "engine/Log.hpp"
#include "engine/assets/AssetLoader.hpp"

#include <filesystem>
#include <string>

namespace engine::render {

// Larger pictures are refused rather than decoded.
inline constexpr int kMaxEncodedSide = 8192;

// Decodes a picture of the assets (PNG or JPEG), read through `loader`, and writes it again as a
// PNG file, transparent parts laid over white; on failure returns false and fills `error` (`log`
// has the one line for a process without SDL_image, see decodePicture). A PNG
// whose header states a side larger than kMaxEncodedSide is refused before it is decoded.
bool encodeAsPng(const assets::AssetLoader& loader, Log& log, const std::filesystem::path& source,
                 const std::filesystem::path& file, std::string& error);

} // namespace engine::render
