#pragma once

#include "engine/audio/AudioClip.hpp"

#include <filesystem>

namespace engine::audio {

// Reads a WAV or Ogg Vorbis file (by its extension) into a clip named `name`. A WAV is decoded
// now; an Ogg Vorbis stream only has its headers read: it streams (AudioClip::streamed), and is
// decoded whole only if its samples are asked for. Null, with a warning naming the clip and the
// reason, when the file cannot be read.
ClipPtr decodeClipFile(const std::filesystem::path& file, std::string name, Log& log);

} // namespace engine::audio
