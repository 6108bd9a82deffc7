#include "engine/render/ImageLibrary.hpp"

#include "engine/SharedLibrary.hpp"

namespace engine::render {

namespace {

std::string bindAll(SharedLibrary& library, ImageLibrary& f) {
    if (!library.bind(f.Init, "IMG_Init") || !library.bind(f.Load_RW, "IMG_Load_RW")) {
        return library.error();
    }
    // SDL_image starts a decoder on its first use without a lock: both here, under the opening's.
    // Sprites are PNG files; a JPEG decoder that does not start fails only JPEG pictures.
    if ((f.Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
        return std::string("its PNG decoder does not start: ") + SDL_GetError();
    }
    return {};
}

} // namespace

const std::string& ImageLibrary::defaultSoname() {
    static const std::string soname = PARTYGAME_IMAGE_SONAME;
    return soname;
}

ImageLibrary::Opening ImageLibrary::open(const std::string& soname) {
    const LibraryOpening<ImageLibrary> opening = openLibraryOnce<ImageLibrary>(soname, bindAll);
    Opening result;
    result.library = opening.functions;
    result.first = opening.first;
    if (!result.library) {
        result.problem = "SDL_image (" + soname + ") is not usable: " + opening.problem;
    }
    return result;
}

} // namespace engine::render
