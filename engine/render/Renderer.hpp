#pragma once

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RendererChoice.hpp"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

class SpriteLibrary;
class TextRenderer;

struct RendererOptions {
    int width = 540; // output (window) size in pixels, portrait
    int height = 960;
    bool headless = false; // off-screen surface, software renderer, no display needed
    std::string title = "partygame";
    bool vsync = true;                           // windowed only
    RendererKind kind = RendererKind::Automatic; // windowed only
    // Commands wholly hidden under a later opaque rectangle over the whole canvas are not
    // painted: the picture is the same to the byte.
    bool skipHidden = true;
    // The library pictures are decoded with, opened when the first is; empty: the SDL_image
    // the build found.
    std::string imageSoname;
};

struct RenderStats {
    std::size_t frames = 0;
    std::size_t commandsDrawn = 0;  // last frame
    std::size_t commandsHidden = 0; // last frame: under an opaque cover of the whole canvas
    std::size_t geometryCalls = 0;  // last frame
    std::size_t texturesCreated = 0;
    std::size_t presents = 0;        // windowed: frames shown
    std::size_t framesUnchanged = 0; // windowed: frames not drawn, the same as the one shown
};

// Draws draw lists with SDL_Renderer, into a window or (headless) into an off-screen surface
// with the software renderer. The 1080 x 1920 canvas is scaled uniformly to the output and
// centred, with dark bars where the shapes differ.
class Renderer {
public:
    // Null, with an error logged, when a window is asked for and there is no display.
    static std::unique_ptr<Renderer> create(const RendererOptions& options,
                                            const engine::Resources& resources, engine::Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // After a window resize event (the sizes are read back from SDL); headless: a new surface.
    void resize(int width, int height);
    int outputWidth() const;
    int outputHeight() const;
    // Where the canvas lands, in output pixels.
    RectF viewport() const;
    // A point in window coordinates (mouse events) to canvas units, and back.
    Vec2 windowToCanvas(Vec2 windowPoint) const;
    Vec2 canvasToWindow(Vec2 canvasPoint) const;

    // Draws the list (stably by layer) over `background` into the back buffer.
    void render(const DrawList& list, Color background);
    // Shows the back buffer (windowed); nothing to do headless.
    void present();
    // Windowed: draws and presents the list unless it is the frame on screen already (the same
    // commands, background and output size, nothing invalidated since). True when presented.
    // Headless: draws, like render().
    bool show(const DrawList& list, Color background);
    // The window must be painted again at the next show() (exposed, restored, pictures changed).
    void invalidate();
    // Presenting waits for the display's refresh (vsync), which paces the frame loop.
    bool waitsForDisplay() const;

    // The last rendered frame at output size as an opaque RGB PNG.
    bool savePng(const std::filesystem::path& file) const;
    // The list drawn with `canvasRegion` fitted into a square picture of sizePx, as PNG.
    bool renderRegionPng(const DrawList& list, RectF canvasRegion, int sizePx,
                         const std::filesystem::path& file);

    const RenderStats& stats() const;
    TextRenderer& text();
    // Pictures beyond the assets folder (downloaded icons) can be added here.
    SpriteLibrary& sprites();
    bool headless() const;
    SDL_Window* window() const; // null headless
    SDL_Renderer* sdlRenderer() const;

private:
    struct State;
    explicit Renderer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace engine::render
