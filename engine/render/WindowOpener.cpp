/*
 * Opens the window and picks its renderer, falling back to software drawing when acceleration is
 * missing or turns out to be emulated. The choice is made by RendererChoice before the window
 * exists; an automatic accelerated choice is then checked against the OpenGL renderer string,
 * which can only be read once a renderer runs. The software renderer is the last resort for each
 * path, so a caller gets a window without a renderer only when that fails too.
 */
#include "engine/render/WindowOpener.hpp"

#include <cstring>

namespace engine::render {

namespace {

WindowPtr makeWindow(const WindowRequest& request) {
    // With high DPI allowed, the drawable area can have more pixels than the width and height
    // requested here.
    return WindowPtr(SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, request.width, request.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

// SDL's own software renderer, whatever SDL_RENDER_DRIVER says.
RendererPtr makeSoftware(SDL_Window* window) {
    // Passing an explicit driver index keeps SDL from consulting its render driver hint, as it
    // does for index -1.
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name &&
            std::strcmp(info.name, "software") == 0) {
            return RendererPtr(SDL_CreateRenderer(window, i, 0));
        }
    }
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// The first accelerated renderer that starts, whatever SDL_RENDER_DRIVER says.
RendererPtr makeAccelerated(SDL_Window* window, Uint32 vsync) {
    // Goes through the drivers in SDL's own order. One that is listed may still fail to start, in
    // which case the next is tried.
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
            continue;
        }
        if (RendererPtr made{SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED | vsync)}) {
            return made;
        }
    }
    return nullptr;
}

// The OpenGL renderer string of an OpenGL-based SDL renderer just made (its context is
// current); empty for any other renderer.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix test accepts the OpenGL ES drivers as well, such as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // Fetched at run time through SDL, so this code needs no direct link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

WindowOpener::Opened WindowOpener::open(const WindowRequest& request, Log& log,
                                        std::string& error) {
    // SDL would otherwise put its software renderer's pixels through an OpenGL texture,
    // loading the very rasteriser this choice avoids. SDL_FRAMEBUFFER_ACCELERATION still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The device folder is looked at only when both the request and the hint leave the choice
    // open; otherwise `device` is false without a check.
    const bool device = request.renderer == RendererKind::Automatic && !(hint && *hint) &&
                        RendererChoice::graphicsDevicePresent(request.devices);
    const RendererKind kind = RendererChoice::decide(request.renderer, hint, device);
    if (request.renderer == RendererKind::Automatic && kind == RendererKind::Software) {
        log.info("render: no graphics device, so the window is drawn by SDL's software renderer");
    }

    Opened opened;
    opened.window = makeWindow(request);
    if (!opened.window) {
        error = SDL_GetError();
        return {};
    }
    const Uint32 vsync = request.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    switch (kind) {
    case RendererKind::Software:
        opened.renderer = makeSoftware(opened.window.get());
        break;
    case RendererKind::Accelerated:
        opened.renderer = makeAccelerated(opened.window.get(), vsync);
        break;
    case RendererKind::Automatic:
        // Index -1 leaves the driver to SDL, which then follows SDL_HINT_RENDER_DRIVER if it is
        // set.
        opened.renderer.reset(
            SDL_CreateRenderer(opened.window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
        break;
    }
    // Only an automatic choice is second-guessed. A caller who asked for acceleration keeps it,
    // even on a software rasteriser.
    if (opened.renderer && request.renderer == RendererKind::Automatic &&
        kind == RendererKind::Accelerated) {
        // A device node is no promise: the display server may offer no direct rendering.
        if (const std::string gl = glRendererName(opened.renderer.get());
            RendererChoice::softwareRasteriser(gl)) {
            log.info("render: OpenGL here is " + gl +
                     ", so the window is drawn by SDL's software renderer");
            // The renderer goes before the window it draws into. With it null, the fallback below
            // makes the software renderer for the fresh window.
            opened.renderer.reset();
            opened.window = makeWindow(request);
            if (!opened.window) {
                error = SDL_GetError();
                return {};
            }
        }
    }
    // Reached after a failed start as well as after the rejection above, and also when
    // acceleration was requested explicitly. No vsync is asked for here.
    if (!opened.renderer) {
        opened.renderer = makeSoftware(opened.window.get());
    }
    if (!opened.renderer) {
        // The window is still returned, so callers must check the renderer separately.
        error = std::string("could not make a renderer for the window: ") + SDL_GetError();
    }
    return opened;
}

} // namespace engine::render
