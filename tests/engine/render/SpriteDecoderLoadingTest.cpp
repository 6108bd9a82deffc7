/*
 * Checks when SDL_image is loaded and what happens when it cannot be. The fixture writes two small
 * sprites and creates renderers with a chosen library name; picture() and drawOne() then put one
 * command on the canvas and read back a single pixel. Its colour tells a decoded picture from the
 * fallback. Loading is a state of the whole process, which is why the first test skips itself if
 * the library is already there.
 */
#include "engine/render/ImageLibrary.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"
#include "tests/testkit/TestEngine.hpp"
#include "tests/testkit/TestPictures.hpp"

#include <chrono>
#include <dlfcn.h>
#include <fstream>
#include <thread>

namespace rendertest {
namespace {

// SDL_image is opened when the first picture is decoded; the pictures here are written without
// it, so that nothing but the code under test opens it.
class SpriteDecoderLoadingTest : public RenderTest {
protected:
    // The sprites are written before a renderer exists because the folder is listed when it
    // starts.
    void SetUp() override {
        const auto sprites = folder.path() / "sprites";
        std::filesystem::create_directories(sprites);
        std::ofstream(sprites / "blue.png", std::ios::binary)
            << testkit::pngPicture(8, 8, 0x0000FF);
        std::ofstream(sprites / "red.png", std::ios::binary) << testkit::pngPicture(8, 8, 0xFF0000);
    }

    // An empty name selects the default library; another one lets a test ask for a file that does
    // not exist.
    std::unique_ptr<Renderer> makeWith(const std::string& imageSoname) {
        log.setEcho(false);
        log.setCapture(true);
        RendererOptions options;
        options.headless = true;
        options.imageSoname = imageSoname;
        return Renderer::create(options, Resources(folder.path()), log);
    }

    // Tinting multiplies: blue (0, 0, 255) times cyan (0, 255, 255) stays blue, while a sprite
    // that could not be decoded shows the bare cyan.
    static DrawCommand picture(const std::string& name) {
        ImageDraw draw;
        draw.sprite = name;
        // The tint: a blue picture stays blue, its fallback is cyan.
        draw.color = Color::hex(0x00FFFF);
        return image({200, 200, 400, 400}, draw);
    }

    Rgb drawOne(Renderer& renderer, DrawCommand command) {
        DrawList list;
        list.add(std::move(command));
        // Pixel (200, 200) is the middle of the 400-unit square that starts at canvas (200, 200).
        return draw(renderer, list).at(200, 200);
    }

    testkit::TempFolder folder;
};

// RTLD_NOLOAD yields a handle when the library is already in the process and never loads it, so
// asking does not disturb the answer.
bool imageLibraryLoaded() {
    return dlopen(ImageLibrary::defaultSoname().c_str(), RTLD_NOLOAD | RTLD_LAZY) != nullptr;
}

TEST_F(SpriteDecoderLoadingTest, OnlyAPictureDrawnLoadsSdlImage) {
    if (imageLibraryLoaded()) {
        GTEST_SKIP() << "an earlier test in this process loaded SDL_image";
    }
    auto renderer = makeWith({});
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->sprites().contains("blue")) << "listed at start";
    // A plain rectangle goes first: it must not trigger the load that the sprite after it does.
    EXPECT_EQ(drawOne(*renderer, image({200, 200, 400, 400}, colour(Color::hex(0x00FF00)))),
              (Rgb{0, 255, 0}));
    EXPECT_FALSE(imageLibraryLoaded()) << "a frame without pictures decodes none";
    EXPECT_EQ(drawOne(*renderer, picture("blue")), (Rgb{0, 0, 255}));
    EXPECT_TRUE(imageLibraryLoaded());
}

TEST_F(SpriteDecoderLoadingTest, WithoutSdlImageSpritesDrawTheirColourAndTheLogSaysSoOnce) {
    const std::string missing = "libpartygame-no-such-image.so.0";
    auto renderer = makeWith(missing);
    ASSERT_TRUE(renderer);
    // As a window does: the line is not lost when the worker is the first to try.
    renderer->sprites().openDecoderInBackground();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawOne(*renderer, picture("blue")), (Rgb{0, 255, 255}));
    }
    renderer->sprites().prefetch();
    // The deadline turns a worker that never finishes into a failed expectation, not a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (renderer->sprites().prefetched() < 1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The count goes up for a try that fails as well. It is 1, not 2, because "blue" had already
    // been tried while drawing.
    EXPECT_EQ(renderer->sprites().prefetched(), 1u) << "the worker tried \"red\" too";
    EXPECT_EQ(drawOne(*renderer, picture("red")), (Rgb{0, 255, 255}));
    // One line in total for the background opening, the three draws of "blue", the prefetch and
    // the draw of "red".
    EXPECT_EQ(log.count("render: SDL_image (" + missing + ") is not usable"), 1u);
    EXPECT_TRUE(log.contains("pictures are drawn as their colour"));
    EXPECT_EQ(log.count("could not read sprite"), 0u) << "no line per picture";
    EXPECT_EQ(renderer->sprites().decoded(), 0u);
}

} // namespace
} // namespace rendertest
