#include "engine/render/PictureDecoder.hpp"

namespace engine::render {

DecodedPicture decodePicture(SDL_RWops& stream, Log& log, const std::string& soname) {
    const ImageLibrary::Opening opening = ImageLibrary::open(soname);
    DecodedPicture decoded;
    if (!opening.library) {
        if (opening.first) {
            log.warning("render: " + opening.problem + "; pictures are drawn as their colour");
        }
        decoded.error = opening.problem;
        decoded.noDecoder = true;
        return decoded;
    }
    decoded.surface.reset(opening.library->Load_RW(&stream, 0));
    if (!decoded.surface) {
        decoded.error = SDL_GetError();
    }
    return decoded;
}

} // namespace engine::render
