#pragma once

#include "engine/audio/AudioClip.hpp"

#include <filesystem>

namespace engine::audio {

// Decodes a WAV or Ogg Vorbis file (by its extension) into a clip named `name`. Null, with a
// warning naming the clip and the reason, when the file cannot be read or decoded.
ClipPtr decodeClipFile(const std::filesystem::path& file, std::string name, Log& log);

} // namespace engine::audio
