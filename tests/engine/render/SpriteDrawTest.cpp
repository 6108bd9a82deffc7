/*
 * Checks how sprites are found, decoded and drawn. The fixture writes three pictures with known
 * colour areas into a temporary asset folder and starts a renderer on it; a test alters one
 * ImageDraw, draws it alone and compares pixels at places where a wrong mapping would show another
 * colour. Later tests follow the loading: decoding at first draw, prefetching on a worker,
 * replacing a picture, and reporting broken files once. One test drives SpritePrefetch directly,
 * without a renderer, to see its worker outlive its owner.
 */
#include "engine/LingeringWorkers.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpritePrefetch.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"
#include "tests/testkit/ImageFiles.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

namespace rendertest {
namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kYellow{255, 255, 0};

// Writes a picture whose colour at (x, y) comes from `paint`.
void writeSprite(const std::filesystem::path& file, int width, int height,
                 const std::function<Rgb(int, int)>& paint) {
    // Creates missing folders as well, which "sprites/icons" relies on.
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The ASSERT macros return from the function they stand in, so this helper has to return void,
    // and a failure ends the helper but not its caller.
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, so the row is found with a byte pointer before it is treated as
        // 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Rgb c = paint(x, y);
            // Alpha sits in the top byte and is full, then red, green and blue; pure red becomes
            // 0xFFFF0000.
            row[x] = 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
                     (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
        }
    }
    ASSERT_EQ(testkit::savePng(surface, file), 0);
    SDL_FreeSurface(surface);
}

// Red and green on top, blue and yellow below. Four different corners make a flip, a turn or a cut
// recognisable from single pixels. With size 40 the colours change at 20.
Rgb quarters(int x, int y, int size) {
    const bool right = x >= size / 2;
    const bool bottom = y >= size / 2;
    return bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
}

class SpriteDrawTest : public RenderTest {
protected:
    void SetUp() override {
        const auto sprites = folder.path() / "sprites";
        writeSprite(sprites / "quarters.png", 40, 40,
                    [](int x, int y) { return quarters(x, y, 40); });
        writeSprite(sprites / "wide.png", 80, 40, [](int, int) { return kBlue; });
        // A red border 10 pixels wide around a blue centre of 10 x 10, matching the borders used
        // in the nine-slice test.
        writeSprite(sprites / "icons" / "frame.png", 30, 30, [](int x, int y) {
            const bool border = x < 10 || y < 10 || x >= 20 || y >= 20;
            return border ? kRed : kBlue;
        });
        // Comes after the pictures are written, because the renderer lists the folder when it
        // starts.
        renderer = make(540, 960, folder.path());
        ASSERT_TRUE(renderer);
    }

    ImageDraw sprite(const std::string& name) {
        ImageDraw draw;
        draw.sprite = name;
        return draw;
    }

    Frame drawOne(DrawCommand command) {
        DrawList list;
        list.add(std::move(command));
        return draw(*renderer, list);
    }

    // Declared before the renderer so that the folder is removed after the renderer is gone.
    testkit::TempFolder folder;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(SpriteDrawTest, FolderSpritesAreFoundByNameWithSubfolders) {
    EXPECT_TRUE(renderer->sprites().contains("quarters"));
    // The name is the path below "sprites" with a forward slash and without the extension.
    EXPECT_TRUE(renderer->sprites().contains("icons/frame"));
    EXPECT_TRUE(log.contains("3 sprites found"));
}

TEST_F(SpriteDrawTest, SpriteIsStretchedOverItsRect) {
    // Output (100, 100) 200 x 200.
    const Frame frame = drawOne(image({200, 200, 400, 400}, sprite("quarters")));
    EXPECT_EQ(frame.at(110, 110), kRed);
    EXPECT_EQ(frame.at(290, 110), kGreen);
    EXPECT_EQ(frame.at(110, 290), kBlue);
    EXPECT_EQ(frame.at(290, 290), kYellow);
    // Nothing may spill over: the 200 x 200 square is excluded and the rest of the frame has to be
    // white.
    EXPECT_EQ(frame.inkCount({100, 100, 200, 200}, kWhite, false), 0);
}

TEST_F(SpriteDrawTest, FlipsMirrorThePictureStraightAndTurned) {
    struct Case {
        bool x, y;
        float degrees;
        Rgb topLeft, topRight, bottomLeft;
    } cases[] = {
        {true, false, 0, kGreen, kRed, kYellow},
        {false, true, 0, kBlue, kYellow, kRed},
        {true, true, 0, kYellow, kBlue, kGreen},
        // Half a turn of a picture mirrored both ways shows it as it was.
        {true, true, 180, kRed, kGreen, kBlue},
        {true, false, 180, kBlue, kYellow, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + std::to_string(c.y) + " " + std::to_string(c.degrees));
        ImageDraw flipped = sprite("quarters");
        flipped.flipX = c.x;
        flipped.flipY = c.y;
        DrawCommand command = image({200, 200, 400, 400}, flipped);
        command.rotation = c.degrees;
        const Frame frame = drawOne(command);
        // Sampled 20 pixels in from the edges, and with a tolerance, since a turned picture may be
        // filtered at its seams.
        EXPECT_TRUE(near(frame.at(120, 120), c.topLeft)) << frame.at(120, 120);
        EXPECT_TRUE(near(frame.at(280, 120), c.topRight)) << frame.at(280, 120);
        EXPECT_TRUE(near(frame.at(120, 280), c.bottomLeft)) << frame.at(120, 280);
    }
}

TEST_F(SpriteDrawTest, TintMultipliesColourAndAlpha) {
    ImageDraw tinted = sprite("quarters");
    tinted.color = Color{1, 0.5f, 1, 0.5f};
    const Frame frame = drawOne(image({200, 200, 400, 400}, tinted));
    // Red at half alpha over white; yellow loses half its green first.
    EXPECT_TRUE(near(frame.at(110, 110), {255, 128, 128})) << frame.at(110, 110);
    EXPECT_TRUE(near(frame.at(290, 290), {255, 191, 128})) << frame.at(290, 290);
}

TEST_F(SpriteDrawTest, ASilhouetteIsThePicturesShapeInItsColour) {
    // Every quarter of many colours comes out the one ink; the picture itself keeps its colours.
    ImageDraw shape = sprite("quarters");
    shape.silhouette = true;
    shape.color = Color::hex(0x202020);
    const Frame frame = drawOne(image({200, 200, 400, 400}, shape));
    for (const auto& [x, y] : {std::pair{110, 110}, {290, 110}, {110, 290}, {290, 290}}) {
        // An ordinary tint would multiply and turn the red quarter into (32, 0, 0); equal channels
        // show that the picture's own colours are ignored.
        EXPECT_TRUE(near(frame.at(x, y), {32, 32, 32})) << frame.at(x, y);
    }
    // Drawn again with the same renderer, so a silhouette must leave nothing behind that changes
    // later draws of the sprite.
    const Frame colours = drawOne(image({200, 200, 400, 400}, sprite("quarters")));
    EXPECT_TRUE(near(colours.at(290, 290), kYellow)) << colours.at(290, 290);
}

TEST_F(SpriteDrawTest, PreserveAspectLetterboxesThePictureInsideItsRect) {
    ImageDraw wide = sprite("wide");
    wide.preserveAspect = true;
    const Frame frame = drawOne(image({200, 200, 400, 400}, wide));
    // 2:1 in a square: 200 x 100 centred, white above and below.
    EXPECT_EQ(frame.at(200, 120), kWhite);
    EXPECT_EQ(frame.at(200, 160), kBlue);
    EXPECT_EQ(frame.at(200, 240), kBlue);
    EXPECT_EQ(frame.at(200, 280), kWhite);
}

TEST_F(SpriteDrawTest, NineSliceKeepsBordersAtTheirSize) {
    ImageDraw framed = sprite("icons/frame");
    framed.borderLeft = framed.borderTop = framed.borderRight = framed.borderBottom = 10;
    // Output (100, 100) 200 x 100: 10 canvas units of border are 5 pixels.
    const Frame frame = drawOne(image({200, 200, 400, 200}, framed));
    // Stretched as a whole, the border would be a third of the width, about 67 pixels, and column
    // 108 would be red. Blue there shows that the border kept its 5 pixels and that the centre
    // took up the rest.
    EXPECT_EQ(frame.at(102, 150), kRed);
    EXPECT_EQ(frame.at(297, 150), kRed);
    EXPECT_EQ(frame.at(200, 102), kRed);
    EXPECT_EQ(frame.at(108, 150), kBlue);
    EXPECT_EQ(frame.at(200, 108), kBlue);
    EXPECT_EQ(frame.at(200, 150), kBlue);
}

TEST_F(SpriteDrawTest, RadialFillShowsTheMatchingPartOfThePicture) {
    ImageDraw fill = sprite("quarters");
    fill.fillMethod = FillMethod::Radial360;
    // From origin 2 a quarter of the sweep covers the top right quarter of the rect, around its
    // centre at pixel (200, 200).
    fill.fillOrigin = 2;
    fill.fillAmount = 0.25f;
    const Frame frame = drawOne(image({200, 200, 400, 400}, fill));
    // The visible part keeps the colour it has in the full picture, green; the other three
    // quarters are not drawn.
    EXPECT_EQ(frame.at(250, 150), kGreen);
    EXPECT_EQ(frame.at(150, 150), kWhite);
    EXPECT_EQ(frame.at(150, 250), kWhite);
    EXPECT_EQ(frame.at(250, 250), kWhite);
}

TEST_F(SpriteDrawTest, HorizontalFillCutsThePictureNotSquashesIt) {
    ImageDraw fill = sprite("quarters");
    fill.fillMethod = FillMethod::Horizontal;
    // Origin 1 fills from the right, so half of it leaves columns 200 to 299.
    fill.fillOrigin = 1;
    fill.fillAmount = 0.5f;
    const Frame frame = drawOne(image({200, 200, 400, 400}, fill));
    EXPECT_EQ(frame.at(150, 150), kWhite);
    // If the whole picture were squeezed into the right half, column 210 would show its red left
    // side. Green means that the left half was cut off.
    EXPECT_EQ(frame.at(210, 150), kGreen);
    EXPECT_EQ(frame.at(210, 250), kYellow);
}

TEST_F(SpriteDrawTest, MissingSpriteWarnsOnceAndDrawsItsColour) {
    ImageDraw missing = sprite("no_such_sprite");
    missing.color = Color::hex(0x00FF00);
    for (int i = 0; i < 3; ++i) {
        const Frame frame = drawOne(image({200, 200, 400, 400}, missing));
        EXPECT_EQ(frame.at(200, 200), kGreen);
    }
    // Three frames ask for the name, yet one warning is written; otherwise a missing sprite would
    // fill the log at every frame.
    EXPECT_EQ(log.count("sprite 'no_such_sprite' not found"), 1u);
}

TEST_F(SpriteDrawTest, FolderSpritesAreDecodedWhenFirstDrawnAndOnlyOnce) {
    EXPECT_EQ(renderer->sprites().decoded(), 0u);
    for (int i = 0; i < 2; ++i) {
        const Frame frame = drawOne(image({100, 100, 400, 400}, sprite("quarters")));
        EXPECT_EQ(frame.at(120, 120), kRed);
        // Still 1 after the second draw, so the decoded picture was kept and used again.
        EXPECT_EQ(renderer->sprites().decoded(), 1u);
    }
    drawOne(image({100, 100, 400, 400}, sprite("wide")));
    EXPECT_EQ(renderer->sprites().decoded(), 2u);
}

TEST_F(SpriteDrawTest, PrefetchDecodesTheRestOnAWorkerAndALaterPictureStillReplacesOne) {
    // Drawn first so that this sprite is already decoded and the worker has two left.
    EXPECT_EQ(drawOne(image({100, 100, 400, 400}, sprite("quarters"))).at(120, 120), kRed);
    SpriteLibrary& sprites = renderer->sprites();
    // Called twice on purpose: the second call must not queue the same pictures again, or the
    // count would pass 2.
    sprites.prefetch();
    sprites.prefetch();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sprites.prefetched() < 2 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(sprites.prefetched(), 2u); // "wide" and "icons/frame"; "quarters" was drawn
    const Frame frame = drawOne(image({100, 100, 400, 400}, sprite("icons/frame")));
    EXPECT_EQ(frame.at(60, 60), kRed);
    EXPECT_EQ(frame.at(150, 150), kBlue);
    // A prefetched picture enters this count when it is drawn: "quarters" and "icons/frame" make
    // 2, while "wide" is ready but not yet included.
    EXPECT_EQ(sprites.decoded(), 2u);

    const auto green = folder.path() / "green.png";
    writeSprite(green, 8, 8, [](int, int) { return kGreen; });
    // "wide" already has a blue picture waiting from the worker. The added file has to win over
    // it, or the square would still come out blue.
    ASSERT_TRUE(sprites.add("wide", green));
    EXPECT_EQ(drawOne(image({100, 100, 400, 400}, sprite("wide"))).at(150, 150), kGreen);
}

// A window that closes while a picture is being decoded ahead does not wait for that picture:
// the worker keeps the engine's log (owned by a shared_ptr) and ends on its own after it.
TEST(SpritePrefetchTest, AnOwnerGoingDoesNotWaitForThePictureInHand) {
    auto log = std::make_shared<engine::Log>();
    log->setEcho(false);
    // What the decode function touches is held by shared pointers and captured by value, because
    // the worker may still run after the owner is gone.
    auto gate = std::make_shared<std::promise<void>>();
    auto opened = std::make_shared<std::shared_future<void>>(gate->get_future());
    auto decodes = std::make_shared<std::atomic<int>>(0);
    auto inHand = std::make_shared<std::promise<void>>();
    auto prefetch = std::make_unique<SpritePrefetch>(
        std::vector<SpritePrefetch::Job>{{"a", "a.png"}, {"b", "b.png"}, {"c", "c.png"}}, *log,
        [opened, decodes, inHand](const SpritePrefetch::Job& job, engine::Log& into) {
            // Signals at the first picture alone; setting a promise a second time would throw.
            if (*decodes == 0) {
                inHand->set_value();
            }
            // The worker stops here until the test opens the gate, which keeps one picture in hand
            // for as long as needed.
            opened->wait();
            ++*decodes;
            into.warning("decoded " + job.name);
            return DecodedSprite{};
        });
    // Without this wait the owner could go before the worker had begun, and nothing would be in
    // hand.
    ASSERT_EQ(inHand->get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Destroying the owner on another thread with a time limit turns a blocking destructor into a
    // failed check. No ASSERT may follow before the gate opens: returning early would wait in the
    // destructor of this future, with the gate still shut.
    auto gone = std::async(std::launch::async, [&] { prefetch.reset(); });
    const bool returned = gone.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_GE(engine::LingeringWorkers::running(), 1) << "the worker is still in its picture";
    const std::weak_ptr<engine::Log> kept = log;
    // With the test's own pointer dropped, the log can be kept alive by the worker alone.
    log.reset();
    EXPECT_FALSE(kept.expired()) << "the worker holds the log it may still write to";
    gate->set_value();
    // Comes after the gate is opened, since an owner that does wait for its worker could not
    // finish before.
    gone.wait();
    EXPECT_TRUE(returned) << "the owner waited for the picture in hand";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!kept.expired() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The log going away is the sign that the worker has let go of it.
    EXPECT_TRUE(kept.expired()) << "the worker ended";
    // Of the three jobs the first was in hand; "b" and "c" must not be started once the owner is
    // gone.
    EXPECT_EQ(decodes->load(), 1) << "it stops after the picture in hand";
}

TEST_F(SpriteDrawTest, BrokenFolderSpritesAreReportedOnceAndDrawTheirColour) {
    testkit::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "sprites");
    std::ofstream(assets.path() / "sprites" / "garbage.png", std::ios::binary) << "not a picture";
    // A header claiming a picture far larger than any sprite, with no pixels behind it.
    const unsigned char giant[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,    13,
                                   'I',  'H', 'D', 'R', 0,    1,    0x86, 0xA0, 0, 1, 0x86, 0xA0};
    // Width and height are both 00 01 86 A0, which is 100,000. The file ends there, so the size
    // has to be judged from the header.
    std::ofstream(assets.path() / "sprites" / "giant.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(giant), sizeof giant);
    renderer = make(540, 960, assets.path());
    ASSERT_TRUE(renderer);
    for (const char* name : {"garbage", "giant"}) {
        ImageDraw broken = sprite(name);
        broken.color = Color::hex(0x00FF00);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(drawOne(image({200, 200, 400, 400}, broken)).at(200, 200), kGreen) << name;
        }
    }
    // This line belongs to "garbage" alone; "giant" gets the message about its size in its place.
    // Three draws of each add no more lines, so a failure is remembered.
    EXPECT_EQ(log.count("could not read sprite"), 1u);
    EXPECT_EQ(log.count("is 100000x100000 pixels, more than 4096 a side"), 1u);
    EXPECT_EQ(renderer->sprites().decoded(), 0u);
}

TEST_F(SpriteDrawTest, UnreadablePictureIsReportedAndSkipped) {
    const auto bad = folder.path() / "broken.png";
    std::ofstream(bad) << "not a picture";
    // Unlike a sprite from the folder, a picture added by hand is read at once. The failure comes
    // back as false and the name is not registered.
    EXPECT_FALSE(renderer->sprites().add("broken", bad));
    EXPECT_TRUE(log.contains("could not read sprite"));
    EXPECT_FALSE(renderer->sprites().contains("broken"));
}

} // namespace
} // namespace rendertest
