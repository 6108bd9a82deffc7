#pragma once

#include "platform/ScreenCapture.hpp"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The fake for tests: writes a small valid PNG for each capture and keeps what was asked for;
// `failing` makes every capture fail without writing.
class FakeScreenCapture final : public ScreenCapture {
public:
    struct Capture {
        std::string objectName; // empty for the whole screen
        int sizePx = 0;
        std::filesystem::path file;
    };

    bool captureObject(const engine::GameObject& object, int sizePx,
                       const std::filesystem::path& file) override;
    bool captureScreen(const std::filesystem::path& file) override;
    bool loadPicture(const std::string& spriteName, const std::filesystem::path& file) override;
    // Writes a small PNG in place of the source's picture and keeps the source.
    bool encodePicture(const std::filesystem::path& source,
                       const std::filesystem::path& file) override;

    // Every picture written differs from the one before, so that a test sees which one was sent.
    static std::string pngBytes(int serial);

    bool failing = false;
    std::vector<Capture> captures;
    std::vector<std::filesystem::path> encoded;
    // Sprite name and the bytes of its file when loaded.
    std::vector<std::pair<std::string, std::string>> loaded;

private:
    bool write(const std::filesystem::path& file);
};

} // namespace platform
