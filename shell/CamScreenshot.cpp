/*
 * Saves screenshots by name: `CaptureScreenshot` starts the `Capture` routine, which waits for the
 * end of the frame, makes the folder and writes the file. Failures go to the log, not to the
 * caller.
 */
#include "shell/CamScreenshot.hpp"

#include "engine/Engine.hpp"
#include "platform/ScreenCapture.hpp"

#include <system_error>

namespace shell {

void CamScreenshot::awake() {
    thisCamera = engine::Ref<engine::GameObject>(gameObject());
    // A destroyed first one reads empty, and then a later one takes over.
    if (!instance) {
        instance = engine::Ref<CamScreenshot>(*this);
    }
}

void CamScreenshot::CaptureScreenshot(const std::string& SSName) {
    startRoutine(Capture(SSName));
}

std::filesystem::path CamScreenshot::ScreenShotName(const std::string& Name) const {
    return engine().paths().temporaryCache() / "Screenshots" / (Name + ".png");
}

// The name is taken by value because the routine outlives the call that started it, and the
// caller's string may be gone when it resumes.
engine::Routine CamScreenshot::Capture(std::string name) {
    co_await engine::endOfFrame();
    auto* capture = engine().services().get<platform::ScreenCapture>();
    if (!capture) {
        engine().log().info("CamScreenshot: no screen capture, nothing written");
        co_return;
    }
    const std::filesystem::path file = ScreenShotName(name);
    std::error_code error;
    // An existing folder is no error here.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !capture->captureScreen(file)) {
        engine().log().warning("CamScreenshot: cannot write " + file.string());
    }
}

} // namespace shell
