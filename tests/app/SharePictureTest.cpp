// The party game's share picture as it is really drawn: a square of its own, with nothing of the
// screen around it or over it.
#include "app/Options.hpp"
#include "app/Presentation.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "party/ConfiguraPregunta.hpp"
#include "party/scene/PartyScene.hpp"
#include "party/scene/PartyStyle.hpp"
#include "platform/RecordingShareSheet.hpp"
#include "platform/Settings.hpp"
#include "shell/ShareScript.hpp"
#include "tests/testkit/ImageFiles.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<SDL_Color> pixels;
    // Row by row and without a bounds check: in a picture 512 wide, (511, 0) is index 511 and (0,
    // 511) is 511 * 512 = 261632. Check the size first, because a picture that failed to load has
    // no pixels.
    SDL_Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A file that cannot be read gives a picture of 0 by 0 without pixels.
Picture load(const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = testkit::loadImage(file);
    if (!loaded) {
        return picture;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A in memory on every platform, so the loop
    // can read them by offset whatever format the file was decoded to.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than 4 * w because of padding, so each
        // row's start is worked out from the pitch.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            picture.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}

// Compares red, green and blue and ignores alpha. The engine's 0 to 1 channels are rounded to
// bytes first: 0.5 becomes 128, which at the default tolerance matches 122 to 134.
bool near(SDL_Color a, engine::Color b, int tolerance = 6) {
    const auto channel = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return std::abs(a.r - channel(b.r)) <= tolerance && std::abs(a.g - channel(b.g)) <= tolerance &&
           std::abs(a.b - channel(b.b)) <= tolerance;
}

class SharePictureTest : public ::testing::Test {
protected:
    SharePictureTest() {
        app::Options options;
        options.headless = true;
        presentation = app::Presentation::create(t.engine(), options);
        // Registered before the scene is loaded, so the scene's scripts find the recording sheet
        // whether they look it up at the start or when sharing.
        t->services().set<platform::ShareSheet>(sheet);
        t->registerScene("party", party::buildPartyScene);
        t->loadScene("party");
        t.step(3);
        // Can be null. The tests assert it themselves, since a fatal assertion cannot be used in a
        // constructor.
        share = t->findWithTag("PANT_SHARE");
    }

    // An opaque strip over the bottom of the screen, drawn after everything, as the ad banner is.
    void coverTheBottom(engine::Color colour) {
        engine::GameObject* canvas = t->find("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::GameObject& strip =
            engine::ui::createUiObject(t.engine(), "BannerStandIn", *canvas);
        strip.addComponent<engine::ui::Image>(colour);
        // The anchors span the bottom edge from corner to corner, so a width of 0 adds nothing to
        // the full width. With the pivot on its lower edge the strip rises 900 from the bottom.
        engine::ui::shape(strip).anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).size(0, 900);
    }

    // The picture the share button sends, as sent.
    Picture sharedPicture(const std::string& question) {
        // The question must be in place before the share is asked for, and the sheet is read only
        // after a frame has run.
        share->getComponent<party::ConfiguraPregunta>()->muestraPregunta(question);
        share->getComponent<shell::ShareScript>()->WhatsappShare();
        t.step();
        if (sheet->shares.empty()) {
            return {};
        }
        // Numbered by the shares so far: a test that shares twice writes sent1.png and sent2.png,
        // and neither replaces the other.
        const auto file = t.folder() / ("sent" + std::to_string(sheet->shares.size()) + ".png");
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before load() opens it. Binary mode keeps line-end translation from damaging them.
        std::ofstream(file, std::ios::binary) << sheet->shares.back().pictureBytes;
        return load(file);
    }

    // Declared first and so destroyed last: the presentation is made from this engine and has to
    // go before it.
    testkit::TestEngine t;
    // The same object is handed to the engine's services, which is how a test reads what the share
    // button sent.
    std::shared_ptr<platform::RecordingShareSheet> sheet =
        std::make_shared<platform::RecordingShareSheet>();
    std::unique_ptr<app::Presentation> presentation;
    engine::GameObject* share = nullptr;
};

TEST_F(SharePictureTest, SquareOfItsOwnWithoutBarsOrWhatIsDrawnOverIt) {
    ASSERT_TRUE(presentation);
    ASSERT_NE(share, nullptr);
    const engine::Color red = engine::Color::hex(0xFF0000);
    coverTheBottom(red);
    const Picture picture = sharedPicture("Have you ever fallen asleep at the cinema?");
    ASSERT_EQ(picture.width, 512);
    ASSERT_EQ(picture.height, 512);
    int covered = 0;
    int letterbox = 0;
    int ink = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const SDL_Color p = picture.at(x, y);
            // The tolerances differ on purpose: 40 also counts red that is slightly blended (red
            // from 215, green and blue up to 40), while 2 for the bars takes only 18 to 22, 14 to
            // 18 and 40 to 44, so other dark colours are not mistaken for them.
            covered += near(p, red, 40) ? 1 : 0;
            letterbox += near(p, engine::Color::hex(0x14102A), 2) ? 1 : 0;
            ink += near(p, party::style::kInk, 30) ? 1 : 0;
        }
    }
    EXPECT_EQ(covered, 0) << "something drawn over the layout shows in the picture";
    EXPECT_EQ(letterbox, 0) << "the picture has bars";
    // The layout's own backdrop reaches the corners that no glow covers.
    EXPECT_TRUE(near(picture.at(511, 0), party::style::kBackdrop));
    EXPECT_TRUE(near(picture.at(0, 511), party::style::kBackdrop));
    // The question is written on the card in the middle.
    EXPECT_GT(ink, 2000);
}

TEST_F(SharePictureTest, APictureScrolledInPartOutOfViewIsTakenWhole) {
    ASSERT_TRUE(presentation);
    ASSERT_NE(share, nullptr);
    // The square layout moved into a scroll view a third of the screen tall, 400 from the top,
    // scrolled down a little: the view shows only its middle.
    engine::GameObject* canvas = t->find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject& view = engine::ui::createUiObject(t.engine(), "ShortView", *canvas);
    engine::ui::shape(view).topBand(640, 400);
    view.addComponent<engine::ui::Image>(engine::Color::clear());
    auto& scroll = view.addComponent<engine::ui::ScrollRect>();
    share->setParent(&view);
    // Set after the change of parent, so the band is laid out within the view and no longer within
    // the old parent.
    engine::ui::shape(*share).topBand(1080);
    scroll.content = share;
    t.step();
    // The content is 1080 tall in a view of 640, so there are 440 to scroll. At 200 the view cuts
    // off 200 above and 240 below, which puts both corners checked later out of view.
    scroll.scrollBy({0, 200});
    const float scrolled = share->rect().anchoredPosition.y;
    // Without a real offset the comparison at the end would prove nothing about the scroll
    // position being kept.
    ASSERT_GT(scrolled, 0);

    const Picture picture = sharedPicture("Have you ever fallen asleep at the cinema?");
    ASSERT_EQ(picture.width, 512);
    EXPECT_TRUE(near(picture.at(0, 511), party::style::kBackdrop)) << "cut at the view's edge";
    EXPECT_TRUE(near(picture.at(511, 0), party::style::kBackdrop)) << "cut at the view's edge";
    // The view clips and stays where it was scrolled.
    EXPECT_TRUE(scroll.enabled());
    // Sharing may move the layout while it draws, but has to put it back at the offset noted
    // before.
    EXPECT_FLOAT_EQ(share->rect().anchoredPosition.y, scrolled);
}

TEST_F(SharePictureTest, LargerTextOnThisPhoneLeavesThePictureAtPlainSize) {
    ASSERT_TRUE(presentation);
    ASSERT_NE(share, nullptr);
    const std::string question = "Have you ever sung in the shower?";
    const Picture plain = sharedPicture(question);
    auto* ui = t->services().get<engine::ui::UiSystem>();
    // A copy with one field changed, so the other reading settings stay as they were and cannot
    // cause a difference.
    engine::ui::Readability larger = ui->readability();
    larger.textScale = 1.5f;
    ui->setReadability(larger);
    const Picture picture = sharedPicture(question);
    ASSERT_EQ(picture.pixels.size(), plain.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // One channel is enough: text set at another size would move edges between ink and card,
        // and those show in red too.
        differing += picture.pixels[i].r != plain.pixels[i].r ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_FLOAT_EQ(ui->readability().textScale, 1.5f) << "the phone's own setting is kept";
}

TEST_F(SharePictureTest, TheQuestionShownIsTheOneInThePicture) {
    ASSERT_TRUE(presentation);
    ASSERT_NE(share, nullptr);
    const Picture a = sharedPicture("Have you ever sung in the shower?");
    const Picture b = sharedPicture("Have you ever eaten a whole cake by yourself?");
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        differing += a.pixels[i].r != b.pixels[i].r ? 1 : 0;
    }
    // The two pictures differ in their words alone. One that kept the first question would give 0,
    // and the margin of 500 asks for more than a few stray pixels.
    EXPECT_GT(differing, 500);
}

TEST_F(SharePictureTest, SubjectIsTheSettingAndTheMessageStartsWithTheMessage) {
    ASSERT_NE(share, nullptr);
    // The returned picture is not needed here; the call is made for the request it leaves in the
    // sheet.
    sharedPicture("Have you ever sung in the shower?");
    ASSERT_EQ(sheet->shares.size(), 1u);
    const platform::ShareRequest& sent = sheet->shares[0].request;
    // Compared with a default Settings object, so the test follows the default subject when its
    // wording changes.
    EXPECT_EQ(sent.subject, platform::Settings{}.shareSubject);
    // The message is the localised invitation and the address, nothing in front of it.
    EXPECT_EQ(sent.text.rfind("Have you ever…? Come play with me", 0), 0u) << sent.text;
    EXPECT_NE(sent.text.find("\nFree download:\nhttps://"), std::string::npos);
    EXPECT_EQ(sent.text.find("Subject"), std::string::npos);
}

} // namespace
