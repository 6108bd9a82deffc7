/*
 * Checks what leaves the renderer as a file, and which kind of output a renderer gets. The fixture
 * prepares one scene; its tests render it, write a PNG of the frame or of a canvas region, and
 * decode that file again to compare pixels. The remaining tests change environment variables
 * before creating a renderer, because SDL picks its video driver from them at that moment, and
 * cover windowed creation without a display, the offscreen driver and headless mode.
 */
#include "tests/engine/render/RenderTestSupport.hpp"
#include "tests/testkit/ImageFiles.hpp"
#include "tests/testkit/ScopedEnv.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace rendertest {
namespace {

const Color kInk = Color::hex(0x2050C0);

struct LoadedPng {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    // Pixels are stored row by row without padding. Nothing checks the range, so x and y must lie
    // inside the picture.
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes a PNG into plain RGB values, or gives nullopt when it cannot be loaded or converted.
// Both surfaces are freed here, so the result owns all it needs.
std::optional<LoadedPng> loadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = testkit::loadImage(file);
    if (!loaded) {
        return std::nullopt;
    }
    // Converting to RGB24 gives a fixed order of three bytes per pixel, whatever format the
    // decoder chose.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) {
        return std::nullopt;
    }
    LoadedPng png;
    png.width = rgb->w;
    png.height = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        // SDL may pad rows, so each row starts at a multiple of the pitch, not of width * 3.
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            png.pixels.push_back({row[x * 3], row[x * 3 + 1], row[x * 3 + 2]});
        }
    }
    SDL_FreeSurface(rgb);
    return png;
}

class OutputTest : public RenderTest {
protected:
    // At the default 540 x 960 output the canvas is halved: the ink fills pixels 0 to 269 across
    // and 0 to 479 down, and the label lies in rows 600 to 699. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        renderer = make();
        ASSERT_TRUE(renderer);
        list.add(image({0, 0, 540, 960}, colour(kInk)));
        TextDraw label;
        label.text = "Captura ✓ 截图";
        list.add(text({0, 1200, 1080, 200}, label));
    }
    testkit::TempFolder folder;
    std::unique_ptr<Renderer> renderer;
    DrawList list;
};

TEST_F(OutputTest, SavePngWritesTheFrameAtOutputSize) {
    renderer->render(list, Color::white());
    const Frame frame = grab(*renderer);
    // The "shots" folder does not exist yet, so savePng has to create it.
    const auto file = folder.path() / "shots" / "frame.png";
    ASSERT_TRUE(renderer->savePng(file));
    const auto png = loadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 540);
    EXPECT_EQ(png->height, 960);
    EXPECT_EQ(png->at(10, 10), rgbOf(kInk));
    EXPECT_EQ(png->at(400, 100), (Rgb{255, 255, 255}));
    // Every pixel as drawn, the anti-aliased text included.
    int differing = 0;
    for (int y = 0; y < png->height; ++y) {
        for (int x = 0; x < png->width; ++x) {
            differing += png->at(x, y) == frame.at(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(OutputTest, SavePngReportsAnUnwritablePlace) {
    renderer->render(list, Color::white());
    // An ordinary file sits where a folder would be needed, so the path below it cannot be
    // created.
    const auto blocker = folder.path() / "file";
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(renderer->savePng(blocker / "frame.png"));
    EXPECT_TRUE(log.contains("could not write"));
}

TEST_F(OutputTest, RegionPictureMapsTheRegionToASquare) {
    renderer->render(list, Color::white());
    const auto file = folder.path() / "region.png";
    // The top-left quarter of the canvas's width: all ink at the left, white at the right.
    ASSERT_TRUE(renderer->renderRegionPng(list, {270, 0, 540, 540}, 300, file));
    const auto png = loadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 300);
    EXPECT_EQ(png->at(10, 150), rgbOf(kInk));
    EXPECT_EQ(png->at(140, 150), rgbOf(kInk));
    EXPECT_EQ(png->at(160, 150), (Rgb{255, 255, 255}));
    // The frame on screen is untouched.
    EXPECT_EQ(grab(*renderer).at(10, 10), rgbOf(kInk));
    EXPECT_EQ(grab(*renderer).at(300, 10), (Rgb{255, 255, 255}));
}

TEST_F(OutputTest, RegionPictureRefusesBadSizes) {
    // Both a picture of no pixels and a region of no width are refused.
    EXPECT_FALSE(renderer->renderRegionPng(list, {0, 0, 100, 100}, 0, folder.path() / "a.png"));
    EXPECT_FALSE(renderer->renderRegionPng(list, {0, 0, 0, 100}, 64, folder.path() / "b.png"));
    EXPECT_TRUE(log.contains("no picture of a region"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.png"));
}

using testkit::ScopedEnv;

class NoDisplayTest : public RenderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoDisplayTest, WindowedCreateWithoutADisplayPointsToHeadless) {
    // A null value means unset. These guards must come before create() and live until the end of
    // the test.
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", GetParam());
    log.setEcho(false);
    log.setCapture(true);
    RendererOptions options;
    options.headless = false;
    auto renderer = Renderer::create(options, Resources(), log);
    // SDL may still find a driver that needs neither variable, and then there is no failure to
    // look at.
    if (renderer) {
        GTEST_SKIP() << "a display is available here";
    }
    EXPECT_TRUE(log.contains("no display available"));
    EXPECT_TRUE(log.contains("--headless"));
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDisplayTest, ::testing::Values(nullptr, "x11"),
                         [](const auto& testCase) {
                             // A std::string must not be built from a null pointer, so the null
                             // parameter gets a name of its own.
                             return std::string(testCase.param ? testCase.param : "unset");
                         });

TEST_F(RenderTest, WindowOnTheOffscreenDriverDrawsAndCapturesAfterPresenting) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    // The software renderer straight to the window's pixels: through EGL, Mesa leaks.
    ScopedEnv renderDriver("SDL_RENDER_DRIVER", "software");
    ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    log.setEcho(false);
    log.setCapture(true);
    RendererOptions options;
    options.vsync = false;
    auto renderer = Renderer::create(options, Resources(), log);
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->headless());
    EXPECT_NE(renderer->window(), nullptr);
    EXPECT_EQ(renderer->outputWidth(), 540);
    DrawList list;
    list.add(image({0, 0, 540, 960}, colour(kInk)));
    renderer->render(list, Color::white());
    renderer->present();
    testkit::TempFolder folder;
    // SDL leaves the back buffer undefined once it has been presented, so a capture at this point
    // cannot count on reading it.
    ASSERT_TRUE(renderer->savePng(folder.path() / "window.png"));
    const auto png = loadPng(folder.path() / "window.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->at(10, 10), rgbOf(kInk));
    EXPECT_EQ(png->at(400, 10), (Rgb{255, 255, 255}));
}

TEST_F(RenderTest, HeadlessNeedsNoDisplay) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    auto renderer = make();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->headless());
    EXPECT_EQ(renderer->window(), nullptr);
}

} // namespace
} // namespace rendertest
