/*
 * Leads the player from a screen capture to a review of it. HaciendoFoto starts a chain of two
 * routines: the first captures, the second shows the buttons, captures again under another name
 * and loads the first file into ImageBytes. ReviewQuestion turns those bytes into a sprite when
 * the panel opens, and later openings reuse it. An empty sprite on ScreenshotView is the shared
 * sign that the picture must still be built, so clearReview has to run whenever new bytes arrive.
 */
#include "shell/ZorvikScreenShare.hpp"

#include "engine/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "platform/ScreenCapture.hpp"
#include "platform/UrlOpener.hpp"
#include "shell/CamScreenshot.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

namespace shell {

void ZorvikScreenShare::declareOperations(engine::OperationTable& table) {
    table.add("HaciendoFoto", &ZorvikScreenShare::HaciendoFoto);
    table.add("ReviewQuestion", &ZorvikScreenShare::ReviewQuestion);
    table.add("HideReview", &ZorvikScreenShare::HideReview);
    table.add("PrepareNewGame", &ZorvikScreenShare::PrepareNewGame);
    table.add("PauseGame", &ZorvikScreenShare::PauseGame);
    table.add("CloseQuitPanel", &ZorvikScreenShare::CloseQuitPanel);
    table.add("DeleteCache", &ZorvikScreenShare::DeleteCache);
}

void ZorvikScreenShare::start() {
    // Tweens are ready as soon as the engine has them; only the time scale needs resetting.
    engine().time().timeScale = 1;
    engine::showIfAlive(GameCanvas, true);
    engine::showIfAlive(ScreenshotCanvas, false);
}

void ZorvikScreenShare::HaciendoFoto() {
    startRoutine(CaptureScreenshot(0.5));
}

// With both waits at 0.5 s, the capture comes half a second after HaciendoFoto and the buttons
// about one second after it. Without a camera the chain ends here and ShowContinue is not started.
engine::Routine ZorvikScreenShare::CaptureScreenshot(double wait) {
    engine::showIfAlive(ScreenshotCanvas, true);
    co_await engine::seconds(wait);
    CamScreenshot* camera = CamScreenshot::instance.get();
    if (!camera) {
        co_return;
    }
    camera->CaptureScreenshot(ScreenshotName);
    startRoutine(ShowContinue(0.5));
}

engine::Routine ZorvikScreenShare::ShowContinue(double wait) {
    co_await engine::seconds(wait);
    if (engine::GameObject* button = ContinueButton.get()) {
        if (engine::GameObject* holder = button->parent()) {
            holder->setActive(true);
        }
    }
    engine::showIfAlive(ContinueButton, true);
    engine::showIfAlive(ReviewButton, true);
    if (CamScreenshot* camera = CamScreenshot::instance.get()) {
        camera->CaptureScreenshot(ShareImageName);
    }
    // A failed read ends the routine before clearReview, so an earlier picture and its bytes stay
    // in use together.
    if (!readScreenshot()) {
        co_return;
    }
    clearReview();
}

// Fills ImageBytes with the whole file of the first capture and leaves the old bytes untouched on
// failure. An empty file counts as success; ReviewQuestion then reports that there is no
// screenshot.
bool ZorvikScreenShare::readScreenshot() {
    CamScreenshot* camera = CamScreenshot::instance.get();
    if (!camera) {
        return false;
    }
    const std::filesystem::path file = camera->ScreenShotName(ScreenshotName);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine().log().warning("ZorvikScreenShare: cannot read " + file.string());
        return false;
    }
    ImageBytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

void ZorvikScreenShare::clearReview() {
    ScreenshotTexture.clear();
    ScreenshotSp.clear();
    if (engine::ui::Image* view = ScreenshotView.get()) {
        view->sprite.clear();
    }
}

void ZorvikScreenShare::ReviewQuestion() {
    engine::showIfAlive(ContinueButton, false);
    engine::showIfAlive(ReviewButton, false);
    engine::showIfAlive(ReviewPanel, true);
    engine::ui::Image* view = ScreenshotView.get();
    if (!view || !view->sprite.empty()) {
        return;
    }
    auto* capture = engine().services().get<platform::ScreenCapture>();
    if (!capture || ImageBytes.empty()) {
        engine().log().info("ZorvikScreenShare: no screenshot to review");
        return;
    }
    const std::filesystem::path file =
        engine().paths().temporaryCache() / "Screenshots" / "Review.png";
    // A failed folder creation is not reported here: the stream then cannot open, and the check
    // after close() catches that along with write errors.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(ImageBytes.data()),
              static_cast<std::streamsize>(ImageBytes.size()));
    out.close();
    if (!out || !capture->loadPicture(kReviewSprite, file)) {
        engine().log().warning("ZorvikScreenShare: cannot show the screenshot " + file.string());
        return;
    }
    // These are recorded only after loading has succeeded; until then the sprite stays empty and
    // the next opening tries again.
    ScreenshotTexture = file;
    ScreenshotSp = kReviewSprite;
    view->sprite = ScreenshotSp;
}

void ZorvikScreenShare::HideReview() {
    engine::showIfAlive(ContinueButton, true);
    engine::showIfAlive(ReviewButton, true);
    engine::showIfAlive(ReviewPanel, false);
}

void ZorvikScreenShare::PrepareNewGame() {
    engine::showIfAlive(GameCanvas, true);
    engine::showIfAlive(ScreenshotCanvas, true);
    engine::showIfAlive(QuitPanel, false);
}

void ZorvikScreenShare::PauseGame() {
    if (engine::GameObject* review = ReviewPanel.get(); review && review->activeInHierarchy()) {
        HideReview();
        return;
    }
    if (EnablePausing) {
        Paused = true;
    } else {
        engine::showIfAlive(QuitPanel, true);
    }
}

void ZorvikScreenShare::CloseQuitPanel() {
    engine::showIfAlive(QuitPanel, false);
}

void ZorvikScreenShare::URL(const std::string& link) {
    if (auto* opener = engine().services().get<platform::UrlOpener>()) {
        opener->open(link);
    } else {
        engine().log().info("ZorvikScreenShare: no address opener for " + link);
    }
}

void ZorvikScreenShare::DeleteCache() {
    std::error_code error;
    // Only regular files directly in the cache folder go; subfolders, such as the Screenshots
    // folder of ReviewQuestion, stay. A file that cannot be deleted is logged and the loop goes
    // on. If the folder cannot be opened, the loop body does not run.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine().paths().temporaryCache(), error)) {
        std::error_code removeError;
        if (entry.is_regular_file(removeError)) {
            std::filesystem::remove(entry.path(), removeError);
        }
        if (removeError) {
            engine().log().warning("ZorvikScreenShare: cannot delete " + entry.path().string());
        }
    }
    if (error) {
        engine().log().warning("ZorvikScreenShare: cannot list the cache: " + error.message());
    }
}

} // namespace shell
