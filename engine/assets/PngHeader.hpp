#pragma once

#include <SDL_rwops.h>
#include <optional>

namespace engine::assets {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size a PNG states in its header (IHDR), read without decoding anything; the stream is put
// back where it was. Nothing when the stream is no PNG or its header is cut or malformed.
std::optional<PictureSize> readPngSize(SDL_RWops& stream);

} // namespace engine::assets
