#pragma once

#include "engine/Log.hpp"
#include "engine/render/RendererChoice.hpp"
#include "engine/render/SdlHandles.hpp"

#include <filesystem>
#include <string>

namespace engine::render {

struct WindowRequest {
    std::string title;
    int width = 540;
    int height = 960;
    bool vsync = true;
    RendererKind renderer = RendererKind::Automatic;
    std::filesystem::path devices = "/dev"; // where graphics device nodes are looked for
};

// A window with the renderer that draws it best here (see RendererChoice). Expects SDL's video
// subsystem started.
class WindowOpener {
public:
    struct Opened {
        WindowPtr window;
        RendererPtr renderer;
    };

    // No window, or a window without a renderer, with the reason in `error`, when there is
    // none to be had.
    static Opened open(const WindowRequest& request, Log& log, std::string& error);
};

} // namespace engine::render
