#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::render {

// Which SDL renderer draws a window.
enum class RendererKind {
    Automatic,   // SDL_RENDER_DRIVER when set; else software when the only OpenGL is software
    Software,    // SDL's own software renderer, straight into the window's pixels
    Accelerated, // SDL's first accelerated renderer (OpenGL on the desktop)
};

// The choice of a window's renderer, made before any OpenGL library is opened: on a machine
// without a graphics device, Mesa's software rasteriser (with LLVM) costs more memory and time
// than SDL's own software renderer drawing the same picture.
class RendererChoice {
public:
    // "auto", "software", "accelerated"; nothing for any other name.
    static std::optional<RendererKind> named(std::string_view name);
    static const char* nameOf(RendererKind kind);

    // A graphics device the OpenGL drivers could use: a DRM node (/dev/dri/card*, renderD*) or
    // the node of a driver that brings its own (/dev/nvidiactl). Unknown platforms say yes.
    static bool graphicsDevicePresent(const std::filesystem::path& devices = "/dev");

    // The OpenGL renderer string of a rasteriser that runs on the CPU.
    static bool softwareRasteriser(std::string_view glRenderer);

    // What to start with: `asked` from the command line; `driverHint` the SDL_RENDER_DRIVER
    // hint (null when unset), which an automatic choice leaves to SDL.
    static RendererKind decide(RendererKind asked, const char* driverHint, bool graphicsDevice);
};

} // namespace engine::render
