/*
 * Loads and saves picture files through SDL_image functions looked up at run time. Each public
 * function asks for the table of pointers first and gives SDL_image's own failure value, null or
 * -1, when there is no table.
 */
#include "tests/testkit/ImageFiles.hpp"

#include "engine/SharedLibrary.hpp"

#include <SDL_error.h>
#include <SDL_image.h>

namespace testkit {

namespace {

struct ImageFileFunctions {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
    decltype(&IMG_SaveJPG) SaveJPG = nullptr;
};

const ImageFileFunctions* functions() {
    const auto opening = engine::openLibraryOnce<ImageFileFunctions>(
        PARTYGAME_IMAGE_SONAME, [](engine::SharedLibrary& library, ImageFileFunctions& f) {
            // All three must bind: && stops at the first missing name, and the library's error
            // text is then returned as the problem.
            const bool all = library.bind(f.Load, "IMG_Load") &&
                             library.bind(f.SavePNG, "IMG_SavePNG") &&
                             library.bind(f.SaveJPG, "IMG_SaveJPG");
            return all ? std::string() : library.error();
        });
    if (!opening.functions) {
        // Puts the reason where callers look after an SDL failure, in SDL_GetError.
        SDL_SetError("%s", opening.problem.c_str());
    }
    return opening.functions;
}

} // namespace

SDL_Surface* loadImage(const std::filesystem::path& file) {
    const auto* f = functions();
    return f ? f->Load(file.c_str()) : nullptr;
}

int savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    const auto* f = functions();
    return f ? f->SavePNG(surface, file.c_str()) : -1;
}

int saveJpg(SDL_Surface* surface, const std::filesystem::path& file, int quality) {
    const auto* f = functions();
    return f ? f->SaveJPG(surface, file.c_str(), quality) : -1;
}

} // namespace testkit
