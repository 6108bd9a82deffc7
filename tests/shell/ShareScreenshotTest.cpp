/*
 * Checks how a screenshot gets into the temporary cache as a PNG, and the review flow built on it:
 * take a picture, offer the buttons, decode it for the review panel, pause or ask to quit. A fake
 * screen capture is registered as the engine's service; it can be told to fail and it lists what
 * was loaded from it. Captures finish at the end of a frame, not inside the call, so tests step or
 * advance the clock before they look at files or buttons.
 */
#include "engine/ui/Image.hpp"
#include "platform/FakeScreenCapture.hpp"
#include "platform/RecordingUrlOpener.hpp"
#include "shell/CamScreenshot.hpp"
#include "shell/ZorvikScreenShare.hpp"
#include "tests/shell/ShellFixture.hpp"

#include <fstream>

namespace {

using shell::CamScreenshot;
using shell::ZorvikScreenShare;

class ScreenshotTest : public shelltest::ShellFixture {
protected:
    ScreenshotTest()
        : capture(static_cast<platform::FakeScreenCapture&>(
              engine().services().set<platform::ScreenCapture>(
                  std::make_shared<platform::FakeScreenCapture>()))),
          camera(engine().createObject("Main Camera").addComponent<CamScreenshot>()) {}

    // Declared before camera and therefore initialised first, so the fake is registered by the
    // time CamScreenshot is added. The services hold the shared pointer that keeps this reference
    // valid.
    platform::FakeScreenCapture& capture;
    CamScreenshot& camera;
};

TEST_F(ScreenshotTest, CaptureWritesAPngAtTheEndOfTheFrame) {
    const auto file = camera.ScreenShotName("Screenshot");
    EXPECT_EQ(file, engine().paths().temporaryCache() / "Screenshots" / "Screenshot.png");
    camera.CaptureScreenshot("Screenshot");
    // The call only asks for the picture; nothing is on disk until the step ends the frame.
    EXPECT_FALSE(std::filesystem::exists(file));
    t.step();
    std::ifstream in(file, std::ios::binary);
    char signature[4] = {};
    in.read(signature, 4);
    // Just the first four bytes of the PNG signature are compared. The hex escape stops at P,
    // which is not a hex digit, so the literal is exactly four characters long.
    EXPECT_EQ(std::string(signature, 4), "\x89PNG");
}

TEST_F(ScreenshotTest, FirstCameraStaysTheInstance) {
    engine().createObject("Second").addComponent<CamScreenshot>();
    EXPECT_EQ(CamScreenshot::instance.get(), &camera);
}

TEST_F(ScreenshotTest, FailedCaptureIsReported) {
    capture.failing = true;
    camera.CaptureScreenshot("Screenshot");
    t.step();
    EXPECT_TRUE(t.logHas("CamScreenshot: cannot write"));
}

class ReviewFlowTest : public ScreenshotTest {
protected:
    // Wires every reference before the step, so the component's first frame sees the complete
    // flow. ScreenshotCanvas is not hidden here, yet the first test finds it hidden after that
    // step, so the flow does it. ReviewButton stays active itself and is hidden through its
    // parent.
    ReviewFlowTest() {
        engine::GameObject& holder = engine().createObject("Review");
        flow = &holder.addComponent<ZorvikScreenShare>();
        flow->GameCanvas = canvas;
        flow->ScreenshotCanvas = box("ScreenshotCanvas", canvas);
        engine::GameObject& buttons = box("Buttons", *flow->ScreenshotCanvas);
        flow->ContinueButton = box("Continue", buttons);
        flow->ReviewButton = box("ReviewButton", buttons);
        flow->ReviewPanel = box("ReviewPanel", canvas);
        flow->QuitPanel = box("QuitPanel", canvas);
        flow->ScreenshotView = *box("View", *flow->ReviewPanel).getComponent<engine::ui::Image>();
        buttons.setActive(false);
        flow->ContinueButton->setActive(false);
        flow->ReviewPanel->setActive(false);
        flow->QuitPanel->setActive(false);
        t.step();
    }

    void takePicture() {
        flow->HaciendoFoto();
        // The picture needs frames to complete, so callers check buttons and files after this
        // advance.
        t.advance(1.1);
    }

    ZorvikScreenShare* flow = nullptr;
};

TEST_F(ReviewFlowTest, TakingAPictureOffersContinueAndReview) {
    EXPECT_FALSE(flow->ScreenshotCanvas->activeSelf());
    takePicture();
    // Looks at the whole chain of parents: the Buttons box and the canvas above it must be on too,
    // which activeSelf would not show.
    EXPECT_TRUE(flow->ContinueButton->activeInHierarchy());
    EXPECT_TRUE(flow->ReviewButton->activeInHierarchy());
    EXPECT_FALSE(flow->ImageBytes.empty());
    EXPECT_TRUE(std::filesystem::exists(camera.ScreenShotName("OriginalImg")));
}

TEST_F(ReviewFlowTest, ReviewDecodesOnceUntilTheNextPicture) {
    takePicture();
    flow->ReviewQuestion();
    // The second call must reuse the decoded picture, so the fake has still recorded one load.
    flow->ReviewQuestion();
    EXPECT_EQ(capture.loaded.size(), 1u);
    EXPECT_EQ(flow->ScreenshotView->sprite, ZorvikScreenShare::kReviewSprite);
    EXPECT_TRUE(flow->ReviewPanel->activeSelf());
    EXPECT_FALSE(flow->ContinueButton->activeSelf());

    flow->HideReview();
    takePicture();
    // A new picture empties the sprite, and the next review then loads again instead of showing
    // the old image.
    EXPECT_TRUE(flow->ScreenshotView->sprite.empty());
    flow->ReviewQuestion();
    ASSERT_EQ(capture.loaded.size(), 2u);
    EXPECT_NE(capture.loaded[0].second, capture.loaded[1].second);
}

TEST_F(ReviewFlowTest, PauseLeavesTheReviewOrPausesOrAsksToQuit) {
    takePicture();
    flow->ReviewQuestion();
    // One method has three outcomes, tried in this order: an open review is closed without
    // pausing, then the game is paused, and with pausing disabled the quit panel opens instead.
    flow->PauseGame();
    EXPECT_FALSE(flow->ReviewPanel->activeSelf());
    EXPECT_FALSE(flow->Paused);

    flow->PauseGame();
    EXPECT_TRUE(flow->Paused);
    EXPECT_FALSE(flow->QuitPanel->activeSelf());

    flow->EnablePausing = false;
    flow->PauseGame();
    EXPECT_TRUE(flow->QuitPanel->activeSelf());
    flow->CloseQuitPanel();
    EXPECT_FALSE(flow->QuitPanel->activeSelf());
}

TEST_F(ReviewFlowTest, WithoutCameraOnlyTheCanvasShows) {
    // From here on the camera reference must not be used; the step lets the destruction complete
    // before the picture is asked for.
    engine().destroy(camera.gameObject());
    t.step();
    takePicture();
    EXPECT_TRUE(flow->ScreenshotCanvas->activeSelf());
    EXPECT_FALSE(flow->ContinueButton->activeSelf());
}

TEST_F(ReviewFlowTest, DeleteCacheKeepsFolders) {
    takePicture();
    const auto loose = engine().paths().temporaryCache() / "loose.png";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache is cleared.
    std::ofstream(loose) << "x";
    flow->DeleteCache();
    EXPECT_FALSE(std::filesystem::exists(loose));
    // This file lies in the Screenshots folder below the cache, so it survives while the loose
    // file directly in the cache goes.
    EXPECT_TRUE(std::filesystem::exists(camera.ScreenShotName("Screenshot")));
}

TEST_F(ReviewFlowTest, LinksGoThroughTheOpener) {
    auto& opener = engine().services().set<platform::UrlOpener>(
        std::make_shared<platform::RecordingUrlOpener>(engine().log()));
    flow->URL("https://example.com/help");
    flow->URL("file:///etc/passwd");
    // The web address is the one entry recorded; the file address is not opened.
    EXPECT_EQ(static_cast<platform::RecordingUrlOpener&>(opener).opened,
              std::vector<std::string>{"https://example.com/help"});
}

} // namespace
