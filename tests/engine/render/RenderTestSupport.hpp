/*
 * Shared ground for the renderer tests: a fixture that creates headless renderers, short builders
 * for draw commands, and a way to read the result back as pixels. A test builds a DrawList, passes
 * it to draw(), which renders and then calls grab(), and compares single pixels of the Frame as
 * Rgb values. At the default 540 x 960 the 1080 x 1920 canvas is halved, so canvas (400, 400) is
 * pixel (200, 200).
 */
#pragma once

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rendertest {

using namespace engine;
using namespace engine::render;

// Channels are ints, not bytes, so that differences and sums of them do not wrap.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Converts through the engine's own toByte, so expected values round the way Color does.
inline Rgb rgbOf(Color c) {
    return {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// Software paths differ by a unit or two after blending.
inline bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The back buffer, read the way a screenshot reads it.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Rgb at(int x, int y) const {
        // Three bytes per pixel, rows without gaps. The range is not checked, so the point must
        // lie inside the frame.
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }

    // Pixels that differ from `ground`, inside `area` or outside it.
    int inkCount(SDL_Rect area, Rgb ground, bool inside) const {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The right and bottom edges are exclusive. The area is in output pixels, not
                // canvas units.
                const bool in =
                    x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                if (in == inside && !near(at(x, y), ground, 8)) {
                    ++count;
                }
            }
        }
        return count;
    }
};

// Reads the current frame, so it belongs after render() and before present().
inline Frame grab(Renderer& renderer) {
    Frame frame;
    frame.width = renderer.outputWidth();
    frame.height = renderer.outputHeight();
    frame.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height * 3);
    // The row length passed is exactly width * 3, the layout that Frame::at computes with.
    SDL_RenderReadPixels(renderer.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGB24, frame.rgb.data(),
                         frame.width * 3);
    return frame;
}

inline DrawCommand image(RectF rect, ImageDraw what, int layer = layers::kCanvas) {
    DrawCommand command;
    command.layer = layer;
    command.rect = rect;
    command.what = std::move(what);
    return command;
}

inline DrawCommand text(RectF rect, TextDraw what, int layer = layers::kCanvas) {
    DrawCommand command;
    command.layer = layer;
    command.rect = rect;
    command.what = std::move(what);
    return command;
}

// With no sprite named, the command draws a plain rectangle in this colour.
inline ImageDraw colour(Color c) {
    ImageDraw draw;
    draw.color = c;
    return draw;
}

// A headless renderer of its own with the log kept.
class RenderTest : public ::testing::Test {
protected:
    std::unique_ptr<Renderer> make(int width = 540, int height = 960,
                                   std::filesystem::path assets = {}) {
        // Capture has to be on before create(), as some tests look for lines written while the
        // renderer starts.
        log.setEcho(false);
        log.setCapture(true);
        RendererOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        return Renderer::create(options, Resources(std::move(assets)), log);
    }

    Frame draw(Renderer& renderer, const DrawList& list, Color background = Color::white()) {
        renderer.render(list, background);
        return grab(renderer);
    }

    // Being in the base class, the log is destroyed after the renderer members of derived fixtures
    // that write to it.
    Log log;
};

} // namespace rendertest
