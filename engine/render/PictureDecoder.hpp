#pragma once

#include "engine/Log.hpp"
#include "engine/render/ImageLibrary.hpp"
#include "engine/render/SdlHandles.hpp"

#include <SDL_rwops.h>
#include <string>

namespace engine::render {

struct DecodedPicture {
    SurfacePtr surface; // null when the picture could not be decoded
    std::string error;  // why, when null
    // SDL_image could not be opened: the log has said so once for the whole process.
    bool noDecoder = false;
};

// A PNG or JPEG picture decoded from `stream` by SDL_image, opened from `soname` on the first
// call in the process. When it cannot be opened, the first call logs one warning ("render:
// SDL_image (NAME) is not usable: …"), and every call fails with that reason. Safe on any thread.
DecodedPicture decodePicture(SDL_RWops& stream, Log& log,
                             const std::string& soname = ImageLibrary::defaultSoname());

// SDL_image opened from `soname` as decodePicture opens it, with its warning; null without it.
const ImageLibrary* openPictureDecoder(Log& log,
                                       const std::string& soname = ImageLibrary::defaultSoname());

} // namespace engine::render
