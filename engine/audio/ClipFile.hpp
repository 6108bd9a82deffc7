#pragma once

#include "engine/audio/AudioClip.hpp"

#include <filesystem>

namespace engine::assets {
class AssetLoader;
}

namespace engine::audio {

// Reads a WAV or Ogg Vorbis file (by its extension) into a clip named `name`. A WAV is decoded
// now; an Ogg Vorbis stream only has its headers read: it streams (AudioClip::streamed), and is
// decoded whole only if its samples are asked for. Null, with a warning naming the clip and the
// reason, when the file cannot be read.
// Read through `loader`, within the sizes limits.hpp allows: a WAV is read whole, an Ogg Vorbis
// stream is kept encoded (a tenth of its samples' size) and decoded as it plays.
ClipPtr decodeClipFile(const assets::AssetLoader& loader, const std::filesystem::path& file,
                       std::string name, Log& log);

} // namespace engine::audio
