/*
 * Both functions go through opened(), which asks ImageLibrary for the decoder and logs a warning
 * when that opening failed and is marked as the first. Later failures pass silently here, but
 * decodePicture still returns their reason.
 */
#include "engine/render/PictureDecoder.hpp"

namespace engine::render {

namespace {

ImageLibrary::Opening opened(Log& log, const std::string& soname) {
    ImageLibrary::Opening opening = ImageLibrary::open(soname);
    if (!opening.library && opening.first) {
        log.warning("render: " + opening.problem + "; pictures are drawn as their colour");
    }
    return opening;
}

} // namespace

const ImageLibrary* openPictureDecoder(Log& log, const std::string& soname) {
    return opened(log, soname).library;
}

DecodedPicture decodePicture(SDL_RWops& stream, Log& log, const std::string& soname) {
    const ImageLibrary::Opening opening = opened(log, soname);
    DecodedPicture decoded;
    if (!opening.library) {
        decoded.error = opening.problem;
        decoded.noDecoder = true;
        return decoded;
    }
    // The 0 keeps SDL_image from closing the stream, which still belongs to the caller.
    decoded.surface.reset(opening.library->Load_RW(&stream, 0));
    if (!decoded.surface) {
        decoded.error = SDL_GetError();
    }
    return decoded;
}

} // namespace engine::render
