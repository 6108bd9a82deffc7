/*
 * Draws command lists into a window or, when headless, into a surface through SDL's software
 * renderer, and reads frames back for PNG files. create() builds the State that holds everything;
 * show() compares what can be seen with what the window already shows and calls render() and
 * present() when they differ. render() and both PNG methods share State::draw, which takes its
 * mapping and size as arguments and so can aim at another target. Any change of output size must
 * go through readOutputSize(), which remakes the mapping.
 */
#include "engine/render/Renderer.hpp"

#include "engine/SdlSubsystemLock.hpp"
#include "engine/render/CanvasMapping.hpp"
#include "engine/render/CommandPainter.hpp"
#include "engine/render/ImageLibrary.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SdlHandles.hpp"
#include "engine/render/WindowOpener.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>

namespace engine::render {

namespace {

const Color kBarColor = Color::hex(0x0B0B10);
// Largest side, in pixels, for the size asked of create(), a headless resize and a region picture.
constexpr int kMaxPictureSize = 8192;

// Rounds the edges, not the size, so that rects sharing an edge still meet. With x = 0.4 and w =
// 1.2 the edges 0.4 and 1.6 become 0 and 2, a width of 2; a neighbour starting at 1.6 also starts
// at 2.
SDL_Rect wholePixels(RectF r) {
    // Clip rects far outside the output only need to stay outside it.
    auto pixel = [](float v) {
        // NaN is tested first because clamp would let it through, and the clamp keeps the result
        // within int.
        return static_cast<int>(std::lround(std::isnan(v) ? 0.0f : std::clamp(v, -1e7f, 1e7f)));
    };
    const int x0 = pixel(r.x);
    const int y0 = pixel(r.y);
    return {x0, y0, pixel(r.x + r.w) - x0, pixel(r.y + r.h) - y0};
}

// Waits for the lock, unlike ~State(), because the start cannot go on without video.
bool startVideo() {
    const std::lock_guard subsystems(sdlSubsystemLock());
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL falls back to drivers without a screen when there is no display; those count only when
// asked for by name.
bool showsWindows(const std::string& driver) {
    if (driver != "offscreen" && driver != "dummy") {
        return true;
    }
    // The hint has to equal the driver's name: a list such as "x11,dummy" does not count as asking
    // for "dummy".
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && driver == asked;
}

void setDrawColor(SDL_Renderer* renderer, Color c) {
    SDL_SetRenderDrawColor(renderer, Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b),
                           Color::toByte(c.a));
}

// A plain opaque rectangle over every pixel of the canvas: whatever was drawn before it in the
// frame cannot show, whatever the blending (an opaque source leaves nothing of the target).
bool coversCanvas(const DrawCommand& command, const CanvasMapping& map, const SDL_Rect& canvas) {
    const auto* image = std::get_if<ImageDraw>(&command.what);
    // Each of these can leave canvas pixels showing through: holes in a sprite, rounded corners, a
    // partial fill, a see-through colour, turned edges.
    if (!image || !image->sprite.empty() || image->cornerRadius > 0 ||
        image->fillMethod != FillMethod::None || image->color.a < 1 || command.rotation != 0) {
        return false;
    }
    // As far as the painter goes: it leaves out rects far off any screen.
    const RectF out = map.toOutput(command.rect);
    constexpr float kFar = 1e6f;
    // Written as a negated "less than" so that a NaN, for which each comparison is false, also
    // ends here.
    if (!(std::abs(out.x) < kFar && std::abs(out.y) < kFar && out.w < kFar && out.h < kFar)) {
        return false;
    }
    const SDL_Rect drawn = wholePixels(out);
    SDL_Rect covered{};
    // The intersection equals the canvas exactly when the drawn rect contains it: a rect from -5
    // to 1925 contains a canvas from 0 to 1920, one starting at 1 does not.
    if (!SDL_IntersectRect(&drawn, &canvas, &covered) || !SDL_RectEquals(&covered, &canvas)) {
        return false;
    }
    // A clip smaller than the canvas would leave earlier commands visible around it.
    if (command.clip) {
        const SDL_Rect clip = wholePixels(map.toOutput(*command.clip));
        if (!SDL_IntersectRect(&clip, &canvas, &covered) || !SDL_RectEquals(&covered, &canvas)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Holds the SDL objects, the texture owners and the record of the last frame. Members are
// initialised in the order they are declared, so the painter has to stay below the four members it
// is built from.
struct Renderer::State {
    State(Log& l, const std::string& imageSoname)
        : log(l), text(l),
          sprites(l, imageSoname.empty() ? ImageLibrary::defaultSoname() : imageSoname),
          painter(sprites, corners, text, scratch) {}

    ~State() {
        // Textures go before their renderer, the renderer before its window.
        attach(nullptr);
        renderer.reset();
        surface.reset();
        window.reset();
        if (videoStarted) {
            // The sound worker holds the lock while a driver probe runs (a tenth of a second at
            // times): rather than wait for it at exit, video stays started until the process
            // ends, the window being closed already.
            const std::unique_lock subsystems(sdlSubsystemLock(), std::try_to_lock);
            if (subsystems.owns_lock()) {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
        }
    }

    // Hands the renderer to the four texture owners. Call it with null while the old renderer
    // still exists, since their textures belong to it, and with the new one before anything is
    // drawn.
    void attach(SDL_Renderer* sdl) {
        if (sdl) {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        }
        text.setRenderer(sdl);
        sprites.setRenderer(sdl);
        corners.setRenderer(sdl);
        scratch.setRenderer(sdl);
    }

    // Replaces surface and renderer together, as a software renderer is bound to the surface it
    // was made for. The old renderer goes before its surface. On failure `renderer` stays null,
    // and render() and savePng() then return without drawing.
    bool makeHeadless(int width, int height) {
        attach(nullptr);
        renderer.reset();
        surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
        if (surface) {
            renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        }
        if (!renderer) {
            log.error(std::string("render: could not make an off-screen renderer: ") +
                      SDL_GetError());
            return false;
        }
        attach(renderer.get());
        readOutputSize();
        return true;
    }

    // For a window the renderer is asked, not the window, because on high-density screens the
    // window's size is not in pixels.
    void readOutputSize() {
        if (window) {
            SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
        } else {
            outputWidth = surface->w;
            outputHeight = surface->h;
        }
        mapping = CanvasMapping::letterbox(outputWidth, outputHeight);
    }

    // Output pixels per window coordinate (more than one on high-density screens).
    Vec2 pixelRatio() const {
        // Without a window, window coordinates are output pixels.
        if (!window) {
            return {1, 1};
        }
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window.get(), &w, &h);
        // A window 960 wide with 1920 output pixels gives 2. A side reported as zero gives 1
        // rather than a division by zero.
        return {w > 0 ? static_cast<float>(outputWidth) / static_cast<float>(w) : 1.0f,
                h > 0 ? static_cast<float>(outputHeight) / static_cast<float>(h) : 1.0f};
    }

    // Fills `order` with the list's commands in painting order; returns where painting starts:
    // at the last cover of the whole canvas, if any.
    std::size_t paintingOrder(const DrawList& list, const CanvasMapping& map,
                              const SDL_Rect& canvas) {
        const auto& commands = list.commands();
        // `order` holds indices into the list and keeps its memory between frames. draw() and
        // seenCommands() both refill it, so its content lasts until the next call.
        order.resize(commands.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        auto byLayer = [&](std::size_t a, std::size_t b) {
            return commands[a].layer < commands[b].layer;
        };
        // The sort must be stable: commands of one layer are painted in list order. Layers 1, 0, 1
        // give the order 1, 0, 2. A list already in order skips the sort and its temporary memory.
        if (!std::is_sorted(order.begin(), order.end(), byLayer)) {
            std::stable_sort(order.begin(), order.end(), byLayer);
        }
        if (skipHidden) {
            // Searching from the top down finds the last cover painted. Its position is also the
            // number of commands hidden: a cover at 3 hides those at 0, 1 and 2.
            for (std::size_t i = order.size(); i-- > 0;) {
                if (coversCanvas(commands[order[i]], map, canvas)) {
                    return i;
                }
            }
        }
        return 0;
    }

    // What of the list can show in the window, in painting order: nothing hidden under a cover.
    std::vector<const DrawCommand*> seenCommands(const DrawList& list) {
        // The result points into `list`, which must stay unchanged while it is used. It is empty
        // when the canvas lies wholly outside the output.
        const SDL_Rect output{0, 0, outputWidth, outputHeight};
        const SDL_Rect mapped = wholePixels(mapping.canvasRect());
        SDL_Rect canvas{};
        std::vector<const DrawCommand*> seen;
        if (SDL_IntersectRect(&mapped, &output, &canvas)) {
            for (std::size_t at = paintingOrder(list, mapping, canvas); at < order.size(); ++at) {
                seen.push_back(&list.commands()[order[at]]);
            }
        }
        return seen;
    }

    // Compares the commands themselves, not their addresses. The form of equal with four iterators
    // also reports a difference in length, so one command more or fewer counts as a change.
    bool showing(const std::vector<const DrawCommand*>& seen) const {
        return std::equal(seen.begin(), seen.end(), shownCommands.begin(), shownCommands.end(),
                          [](const DrawCommand* a, const DrawCommand& b) { return *a == b; });
    }

    // Draws one frame into the current render target without presenting it, and overwrites the
    // per-frame statistics. `width` and `height` must be the target's size, and `map` must be made
    // for it.
    void draw(const DrawList& list, Color background, const CanvasMapping& map, int width,
              int height) {
        SDL_Renderer* sdl = renderer.get();
        SDL_RenderSetClipRect(sdl, nullptr);
        const SDL_Rect output{0, 0, width, height};
        SDL_Rect canvas{};
        const SDL_Rect mapped = wholePixels(map.canvasRect());
        const bool visible = SDL_IntersectRect(&mapped, &output, &canvas);
        // The clear is skipped when an opaque background is about to overwrite every output pixel.
        // It is needed for the bars beside the canvas, and beneath a see-through background, which
        // would otherwise blend with old pixels.
        if (!visible || !SDL_RectEquals(&canvas, &output) || background.a < 1) {
            setDrawColor(sdl, kBarColor);
            SDL_RenderClear(sdl);
        }
        if (!visible) {
            return;
        }
        // Blending costs the software renderer ten times a plain fill; only a see-through
        // background needs it.
        setDrawColor(sdl, background);
        SDL_SetRenderDrawBlendMode(sdl,
                                   background.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl, &canvas);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

        const auto& commands = list.commands();
        const std::size_t first = paintingOrder(list, map, canvas);
        std::size_t drawn = 0;
        std::size_t calls = 0;
        for (std::size_t at = first; at < order.size(); ++at) {
            const DrawCommand& command = commands[order[at]];
            // A command's clip is cut to the canvas, so nothing is painted into the bars. A
            // command whose clip misses the canvas is skipped and not counted as drawn.
            SDL_Rect clip = canvas;
            if (command.clip) {
                const SDL_Rect wanted = wholePixels(map.toOutput(*command.clip));
                if (!SDL_IntersectRect(&wanted, &canvas, &clip)) {
                    continue;
                }
            }
            SDL_RenderSetClipRect(sdl, &clip);
            const int made = painter.paint(sdl, command, map);
            calls += static_cast<std::size_t>(made);
            // A command for which the painter made no geometry call does not count as drawn.
            drawn += made > 0 ? 1 : 0;
        }
        SDL_RenderSetClipRect(sdl, nullptr);
        stats.commandsDrawn = drawn;
        stats.commandsHidden = first;
        stats.geometryCalls = calls;
        stats.texturesCreated = text.texturesCreated() + sprites.texturesCreated() +
                                corners.texturesCreated() + scratch.texturesCreated();
    }

    // Reads the current render target, so the frame must be drawn, and that target still set, when
    // this is called. RGB24 with a pitch of width * 3 gives the unpadded rows that RgbImage
    // expects.
    bool writeTarget(int width, int height, const std::filesystem::path& file) const {
        RgbImage image;
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
        if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24,
                                 image.pixels.data(), width * 3) != 0) {
            log.warning("render: could not read the frame back for " + file.string() + ": " +
                        SDL_GetError());
            return false;
        }
        std::string error;
        if (!writePng(image, file, error)) {
            log.warning("render: could not write " + file.string() + ": " + error);
            return false;
        }
        return true;
    }

    Log& log;
    // Set once the video subsystem has started, so that the destructor gives back just what was
    // taken.
    bool videoStarted = false;
    WindowPtr window;
    SurfacePtr surface;
    RendererPtr renderer;
    TextRenderer text;
    SpriteLibrary sprites;
    CornerTextures corners;
    ScratchTarget scratch;
    CommandPainter painter;
    // Between canvas units and output pixels; valid for the current outputWidth and outputHeight.
    CanvasMapping mapping;
    int outputWidth = 0;
    int outputHeight = 0;
    RenderStats stats;
    std::vector<std::size_t> order;
    bool skipHidden = true;
    // A window's back buffer is gone after presenting; the last frame is kept to draw it again.
    DrawList lastList;
    Color lastBackground = Color::black();
    // True from present() until the next render(). While it is true, the back buffer can no longer
    // be read and savePng() has to draw again.
    bool presented = false;
    bool vsync = false;
    // What the window shows, to know an unchanged frame.
    bool stale = true;
    int shownWidth = 0;
    int shownHeight = 0;
    // Copies of the commands that could be seen, in painting order. Those hidden under a cover are
    // left out, so changes to them do not cause a redraw.
    std::vector<DrawCommand> shownCommands;
};

Renderer::Renderer(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because destroying the unique_ptr needs the complete State.
Renderer::~Renderer() = default;

// Returns null after logging an error when no surface, display, window or renderer can be had. A
// size out of range is clamped rather than refused: 0 becomes 1 and 10000 becomes 8192.
std::unique_ptr<Renderer> Renderer::create(const RendererOptions& options,
                                           const engine::Resources& resources, engine::Log& log) {
    const int width = std::clamp(options.width, 1, kMaxPictureSize);
    const int height = std::clamp(options.height, 1, kMaxPictureSize);
    auto state = std::make_unique<State>(log, options.imageSoname);
    state->skipHidden = options.skipHidden;
    if (options.headless) {
        if (!state->makeHeadless(width, height)) {
            return nullptr;
        }
        log.info("render: headless " + std::to_string(width) + "x" + std::to_string(height) +
                 " with the software renderer");
    } else {
        auto noDisplay = [&log](const std::string& why) {
            log.error("render: no display available (" + why +
                      "): start with --headless to run without a window");
        };
        if (!startVideo()) {
            noDisplay(SDL_GetError());
            return nullptr;
        }
        // A window shows text and pictures in its first frame: fontconfig's search and the
        // opening of SDL_image run beside the rest of the start. Not sooner: while the process has
        // one thread, C's stdio reads without locking, and SDL's video start reads the locale's
        // compose table a character at a time.
        state->text.fonts().findInBackground();
        state->sprites.openDecoderInBackground();
        // Set before the first return below, so that each later failure shuts video down again
        // through ~State().
        state->videoStarted = true;
        if (const std::string driver = SDL_GetCurrentVideoDriver(); !showsWindows(driver)) {
            noDisplay("only the " + driver + " video driver");
            return nullptr;
        }
        WindowRequest request;
        request.title = options.title;
        request.width = width;
        request.height = height;
        request.vsync = options.vsync;
        request.renderer = options.kind;
        std::string error;
        WindowOpener::Opened opened = WindowOpener::open(request, log, error);
        // No window is reported as a missing display, with the advice to run headless; a window
        // without a renderer is reported below as an error of its own.
        if (!opened.window) {
            noDisplay(error);
            return nullptr;
        }
        state->window = std::move(opened.window);
        state->renderer = std::move(opened.renderer);
        if (!state->renderer) {
            log.error("render: " + error);
            return nullptr;
        }
        state->attach(state->renderer.get());
        state->readOutputSize();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(state->renderer.get(), &info);
        // SDL's software renderer claims vsync, but puts the window's pixels out at once.
        state->vsync =
            (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
        log.info("render: window " + std::to_string(state->outputWidth) + "x" +
                 std::to_string(state->outputHeight) + " with the " +
                 (info.name ? info.name : "unknown") + " renderer");
    }
    // Done for both kinds of renderer. Finding no sprites is not an error and the renderer is
    // still returned.
    const int sprites = state->sprites.addFolder(resources.root() / "sprites");
    if (sprites > 0) {
        log.info("render: " + std::to_string(sprites) +
                 " sprites found, each decoded when first drawn");
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

// With a window the arguments are ignored and the real output size is read from the renderer;
// without one they are the new size.
void Renderer::resize(int width, int height) {
    State& s = *state_;
    if (s.window) {
        s.readOutputSize();
        s.stale = true;
        return;
    }
    // Unlike create(), a bad size is refused here and the present picture stays.
    if (width <= 0 || height <= 0 || width > kMaxPictureSize || height > kMaxPictureSize) {
        s.log.warning("render: ignoring a resize to " + std::to_string(width) + "x" +
                      std::to_string(height));
        return;
    }
    // A new size means a new surface and renderer, so the old picture is lost and render() has to
    // run before savePng(). The same size keeps them both.
    if (width != s.outputWidth || height != s.outputHeight) {
        s.makeHeadless(width, height);
    }
}

int Renderer::outputWidth() const {
    return state_->outputWidth;
}

int Renderer::outputHeight() const {
    return state_->outputHeight;
}

RectF Renderer::viewport() const {
    return state_->mapping.canvasRect();
}

// Goes through output pixels: at a ratio of 2 the window point (100, 50) is the output point (200,
// 100), which the mapping then turns into canvas units. canvasToWindow() takes the same steps
// backwards.
Vec2 Renderer::windowToCanvas(Vec2 windowPoint) const {
    return state_->mapping.toCanvas(Vec2::scale(windowPoint, state_->pixelRatio()));
}

Vec2 Renderer::canvasToWindow(Vec2 canvasPoint) const {
    const Vec2 ratio = state_->pixelRatio();
    const Vec2 output = state_->mapping.toOutput(canvasPoint);
    return {output.x / ratio.x, output.y / ratio.y};
}

// Draws without presenting, and does nothing when there is no renderer.
void Renderer::render(const DrawList& list, Color background) {
    State& s = *state_;
    if (!s.renderer) {
        return;
    }
    s.lastBackground = background;
    // Only a window needs the copy of the list, for savePng() after presenting; a headless surface
    // keeps its pixels.
    if (s.window) {
        s.lastList = list;
        s.presented = false;
    }
    s.draw(list, background, s.mapping, s.outputWidth, s.outputHeight);
    ++s.stats.frames;
}

void Renderer::present() {
    if (state_->window && state_->renderer) {
        SDL_RenderPresent(state_->renderer.get());
        // render() clears `presented`, so this is reached at the first present after each
        // render(); presenting again without drawing skips it.
        if (!state_->presented) {
            // The first frame decoded what it shows; the rest comes off the main thread.
            state_->sprites.prefetch();
        }
        state_->presented = true;
        ++state_->stats.presents;
    }
}

// Returns whether a frame was drawn. Without a window nothing is compared: each call renders and
// returns true.
bool Renderer::show(const DrawList& list, Color background) {
    State& s = *state_;
    if (!s.window) {
        render(list, background);
        return true;
    }
    if (!s.renderer) {
        return false;
    }
    // Only what can show counts: a tween under an opaque full-screen panel changes nothing seen.
    const std::vector<const DrawCommand*> seen = s.seenCommands(list);
    // The frame is skipped when nothing has marked the window stale, the last frame was presented,
    // and size, background and visible commands are all equal. lastBackground still holds the
    // previous colour here, because render() replaces it further down.
    if (!s.stale && s.presented && s.shownWidth == s.outputWidth &&
        s.shownHeight == s.outputHeight && background == s.lastBackground && s.showing(seen)) {
        ++s.stats.framesUnchanged;
        return false;
    }
    // Copies are kept because `seen` points into the caller's list, which may change or go before
    // the next call.
    s.shownCommands.clear();
    for (const DrawCommand* command : seen) {
        s.shownCommands.push_back(*command);
    }
    render(list, background);
    present();
    s.stale = false;
    s.shownWidth = s.outputWidth;
    s.shownHeight = s.outputHeight;
    return true;
}

// For when the window has to be drawn again although the list is the same: the next show() then
// skips the comparison.
void Renderer::invalidate() {
    state_->stale = true;
}

// False without a window, and also for SDL's software renderer, whose vsync flag create()
// disregards.
bool Renderer::waitsForDisplay() const {
    return state_->window && state_->vsync;
}

// Const for the caller, yet a redraw here changes the back buffer and the per-frame statistics;
// the count of frames stays as it was.
bool Renderer::savePng(const std::filesystem::path& file) const {
    State& s = *state_;
    if (!s.renderer) {
        return false;
    }
    // Before presenting, the drawn pixels are still there and are read as they are.
    if (s.window && s.presented) {
        s.draw(s.lastList, s.lastBackground, s.mapping, s.outputWidth, s.outputHeight);
    }
    return s.writeTarget(s.outputWidth, s.outputHeight, file);
}

// Draws `list` into a square texture of `sizePx` a side, over the background of the last render(),
// and leaves the window's or surface's own picture alone.
bool Renderer::renderRegionPng(const DrawList& list, RectF canvasRegion, int sizePx,
                               const std::filesystem::path& file) {
    State& s = *state_;
    // The negated tests refuse a NaN side as well as zero and negative ones.
    if (sizePx <= 0 || sizePx > kMaxPictureSize || !(canvasRegion.w > 0) || !(canvasRegion.h > 0)) {
        s.log.warning("render: no picture of a region of " + std::to_string(canvasRegion.w) + "x" +
                      std::to_string(canvasRegion.h) + " at " + std::to_string(sizePx) + " px");
        return false;
    }
    TexturePtr target(SDL_CreateTexture(s.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, sizePx, sizePx));
    if (!target || SDL_SetRenderTarget(s.renderer.get(), target.get()) != 0) {
        s.log.warning(std::string("render: could not draw off screen for ") + file.string() + ": " +
                      SDL_GetError());
        return false;
    }
    // draw() overwrites the statistics, which should go on describing the last real frame.
    // texturesCreated is carried over afterwards, since textures made for this picture really
    // exist.
    const RenderStats kept = s.stats;
    s.draw(list, s.lastBackground, CanvasMapping::region(canvasRegion, sizePx), sizePx, sizePx);
    const bool written = s.writeTarget(sizePx, sizePx, file);
    // Must follow writeTarget(), which reads the current target, and come before `target` is
    // destroyed on return. Later frames then go to the usual output again.
    SDL_SetRenderTarget(s.renderer.get(), nullptr);
    const std::size_t made = s.stats.texturesCreated;
    s.stats = kept;
    s.stats.texturesCreated = made;
    return written;
}

const RenderStats& Renderer::stats() const {
    return state_->stats;
}

TextRenderer& Renderer::text() {
    return state_->text;
}

SpriteLibrary& Renderer::sprites() {
    return state_->sprites;
}

bool Renderer::headless() const {
    return !state_->window;
}

// Null when headless; the State keeps ownership.
SDL_Window* Renderer::window() const {
    return state_->window.get();
}

// Owned by the State. A headless resize to another size destroys this renderer, so the pointer
// should not be kept across one.
SDL_Renderer* Renderer::sdlRenderer() const {
    return state_->renderer.get();
}

} // namespace engine::render
