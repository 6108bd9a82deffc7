#pragma once

#include <SDL_image.h>
#include <string>

namespace engine::render {

// The SDL_image functions the game calls, from the library opened when a picture is first
// decoded: a run that draws no picture (headless without a screenshot) never loads it nor the
// image libraries it brings (libtiff, libjpeg, libwebp, …).
struct ImageLibrary {
    // The soname the build found SDL_image under.
    static const std::string& defaultSoname();

    struct Opening {
        // Null when it cannot be opened or lacks a function.
        const ImageLibrary* library = nullptr;
        // Why it cannot serve, on every call; empty when it can.
        std::string problem;
        // True on the call that tried to open it (the one to say so in the log).
        bool first = false;
    };
    // Opened (and its PNG and JPEG decoders started) on the first call for `soname` in the
    // process, from any thread, and kept until the process ends; later calls get the same.
    static Opening open(const std::string& soname);

    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_Load_RW) Load_RW = nullptr;
};

} // namespace engine::render
