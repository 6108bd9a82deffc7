#pragma once

#include <filesystem>
#include <string>

namespace engine {
class GameObject;
}

namespace platform {

// Pictures of what is drawn, written as PNG files. Meant for the end of a frame, once it has been
// drawn.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // One object as it shows on the canvas, fitted into a square of sizePx.
    virtual bool captureObject(const engine::GameObject& object, int sizePx,
                               const std::filesystem::path& file) = 0;
    virtual bool captureScreen(const std::filesystem::path& file) = 0;
    // A picture file (PNG or JPEG) decoded and written again as PNG.
    virtual bool encodePicture(const std::filesystem::path& source,
                               const std::filesystem::path& file) = 0;
    // Makes a picture file drawable as the sprite `spriteName`, replacing an earlier one; false
    // where nothing is drawn.
    virtual bool loadPicture(const std::string& spriteName, const std::filesystem::path& file) {
        (void)spriteName;
        (void)file;
        return false;
    }
};

} // namespace platform
