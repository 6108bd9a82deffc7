#pragma once

#include "engine/FramePacer.hpp"
#include "engine/render/DrawList.hpp"
#include "platform/ScreenCapture.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
namespace render {
class Renderer;
}
namespace ui {
class UiSystem;
}
} // namespace engine

namespace app {

struct Options;

// Everything that shows, sounds and takes input, put into an engine: the renderer (window or
// off-screen), input and the canvas, tweens, audio, and the render stage of the frame. It is also
// the engine's platform::ScreenCapture for as long as it lives.
class Presentation final : public platform::ScreenCapture {
public:
    // Null when a window was asked for and there is none to be had; the log says why.
    static std::unique_ptr<Presentation> create(engine::Engine& engine, const Options& options);
    ~Presentation() override;
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Windowed: hands the window's pending events to the input queue.
    void pumpEvents();
    // Draws the current state and writes it as PNG.
    bool screenshot(const std::filesystem::path& file);
    // One object as it shows on the canvas, fitted into a square picture of sizePx (the share
    // picture).
    bool screenshotObject(const engine::GameObject& object, int sizePx,
                          const std::filesystem::path& file);
    // The canvas as it is now, drawn.
    void renderNow();
    // Windowed: the canvas as it is now, drawn and presented unless the window shows it
    // already. True when presented.
    bool showNow();

    bool captureObject(const engine::GameObject& object, int sizePx,
                       const std::filesystem::path& file) override {
        return screenshotObject(object, sizePx, file);
    }
    bool captureScreen(const std::filesystem::path& file) override { return screenshot(file); }
    bool encodePicture(const std::filesystem::path& source,
                       const std::filesystem::path& file) override;
    bool loadPicture(const std::string& spriteName, const std::filesystem::path& file) override;

    // Windowed: frames no longer wait for the display's period (for benchmarks of the frame).
    void stopPacing() { pacer_.reset(); }

    engine::render::Renderer& renderer() { return *renderer_; }
    bool headless() const { return headless_; }

private:
    class RenderStage;
    void collect();
    Presentation(engine::Engine& engine, std::unique_ptr<engine::render::Renderer> renderer,
                 bool headless);

    engine::Engine& engine_;
    std::unique_ptr<engine::render::Renderer> renderer_;
    std::unique_ptr<RenderStage> stage_;
    engine::ui::UiSystem* ui_;
    engine::render::DrawList list_;
    bool headless_;
    std::optional<engine::FramePacer> pacer_; // windowed
};

} // namespace app
