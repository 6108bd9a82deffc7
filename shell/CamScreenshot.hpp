#pragma once

#include "engine/Component.hpp"

#include <filesystem>
#include <string>

namespace shell {

// Writes what the screen shows into a PNG in the cache's "Screenshots" folder, once the frame
// has been drawn. The first one made serves everybody through `instance`.
class CamScreenshot : public engine::ComponentOf<CamScreenshot> {
public:
    // The one live screenshot taker of the run, a singleton the game asks for by this name. A weak
    // reference: it reads null once its object is destroyed, so once its engine is gone, and an
    // engine made after it never sees a stale one.
    inline static engine::Ref<CamScreenshot> instance;

    // The object whose view is captured: this component's own.
    engine::Ref<engine::GameObject> thisCamera;

    void awake() override;

    // The file is written at the end of the current frame.
    void CaptureScreenshot(const std::string& SSName);
    std::filesystem::path ScreenShotName(const std::string& Name) const;

private:
    engine::Routine Capture(std::string name);
};

} // namespace shell
