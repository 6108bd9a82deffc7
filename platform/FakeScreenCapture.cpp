/*
 * Stands in for screen capture by writing a tiny picture to the requested file and recording the
 * request in public lists. Captures and encodings both end in write(), which obeys `failing`,
 * while loadPicture() reads real bytes back from disk.
 */
#include "platform/FakeScreenCapture.hpp"

#include "engine/GameObject.hpp"

#include <fstream>
#include <iterator>

namespace platform {

namespace {

// A 1x1 transparent PNG.
constexpr unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

} // namespace

std::string FakeScreenCapture::pngBytes(int serial) {
    // Readers stop at the end chunk, so the serial after it leaves a valid picture.
    return std::string(std::begin(kTinyPng), std::end(kTinyPng)) + std::to_string(serial);
}

bool FakeScreenCapture::captureObject(const engine::GameObject& object, int sizePx,
                                      const std::filesystem::path& file) {
    // Recorded before writing, so a failed capture is listed too, and the first picture carries
    // serial 1.
    captures.push_back({object.name(), sizePx, file});
    return write(file);
}

bool FakeScreenCapture::captureScreen(const std::filesystem::path& file) {
    captures.push_back({"", 0, file});
    return write(file);
}

bool FakeScreenCapture::encodePicture(const std::filesystem::path& source,
                                      const std::filesystem::path& file) {
    // A missing source fails before anything is recorded or written.
    if (!std::filesystem::exists(source)) {
        return false;
    }
    encoded.push_back(source);
    return write(file);
}

bool FakeScreenCapture::loadPicture(const std::string& spriteName,
                                    const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    // Reads the whole file as it is; an empty file counts as loaded, with no bytes.
    loaded.emplace_back(spriteName, std::string(std::istreambuf_iterator<char>(in), {}));
    return true;
}

bool FakeScreenCapture::write(const std::filesystem::path& file) {
    if (failing) {
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << pngBytes(static_cast<int>(captures.size()));
    // False when the file could not be opened, for example because its folder does not exist.
    return static_cast<bool>(out);
}

} // namespace platform
