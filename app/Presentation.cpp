#include "app/Presentation.hpp"

#include "app/Options.hpp"
#include "app/RendererTextMeasure.hpp"
#include "app/SdlTextEntry.hpp"
#include "app/SdlTextEvents.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioClips.hpp"
#include "engine/audio/OpenAudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/PictureToPng.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UiSetup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/WorldDrawing.hpp"
#include "engine/world/WorldInput.hpp"

#include <SDL.h>

namespace app {

namespace {

const engine::Color kLetterbox = engine::Color::hex(0x14102A);

} // namespace

// Layout and the immediate-mode layer every frame; in a window, drawing every frame that differs
// from the one shown, and on demand headless, where nobody looks between pictures.
class Presentation::RenderStage : public engine::FrameStage {
public:
    explicit RenderStage(Presentation& owner) : owner_(owner) {}
    void run(engine::Engine& engine) override {
        owner_.ui_->layout();
        engine.runGui();
        if (!owner_.headless_) {
            const bool presented = owner_.showNow();
            if (owner_.pacer_) {
                owner_.pacer_->endFrame(presented && owner_.renderer_->waitsForDisplay());
            }
        }
    }

private:
    Presentation& owner_;
};

std::unique_ptr<Presentation> Presentation::create(engine::Engine& engine, const Options& options) {
    engine::render::RendererOptions rendererOptions;
    rendererOptions.width = options.windowWidth;
    rendererOptions.height = options.windowHeight;
    rendererOptions.headless = options.headless;
    rendererOptions.kind = options.renderer;
    auto renderer =
        engine::render::Renderer::create(rendererOptions, engine.resources(), engine.log());
    if (!renderer) {
        return nullptr;
    }
    return std::unique_ptr<Presentation>(
        new Presentation(engine, std::move(renderer), options.headless));
}

Presentation::Presentation(engine::Engine& engine,
                           std::unique_ptr<engine::render::Renderer> renderer, bool headless)
    : engine_(engine), renderer_(std::move(renderer)), headless_(headless) {
    ui_ = &engine::ui::installUi(engine_);
    engine::physics::PhysicsWorld::install(engine_);
    engine::world::WorldInput::install(engine_);
    engine::tween::install(engine_);
    // Headless runs go faster than real time: nothing should come out of the speakers, and an
    // audio thread would only cost time at start and exit. A window opens its sound on a worker,
    // so that the first frame does not wait for the sound servers to answer.
    engine_.services().set<engine::audio::AudioDevice>(engine::audio::openAudioDevice(
        engine_.sharedLog(), headless_ ? engine::audio::AudioOutput::None
                                       : engine::audio::AudioOutput::SpeakersInBackground));
    // Every sound is small: all are read on a worker while the game starts, so that no scene in
    // a window waits on the disk for one. Not before SDL's video start, which reads a file a
    // character at a time: with a second thread, each of those reads takes a lock. Music is
    // only measured: it is decoded as it plays, and never by the silent device. Headless, where
    // no frame is watched, a sound is read when a scene first asks.
    if (!headless_) {
        engine::audio::AudioClips::of(engine_).preloadInBackground();
    }
    engine_.services().set<engine::ui::TextMeasure>(
        std::make_shared<RendererTextMeasure>(*renderer_));
    if (!headless_) {
        engine_.services().set<engine::input::TextEntryDevice>(
            std::make_shared<SdlTextEntry>(*renderer_));
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(renderer_->window());
        const int hertz =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        pacer_.emplace(engine::FramePacer::periodOf(hertz));
    }
    // High contrast reads a backdrop picture by its mean colour.
    engine::ui::Readability readability = ui_->readability();
    engine::render::Renderer* pictures = renderer_.get();
    readability.pictureTone = [pictures](const std::string& sprite) {
        return pictures->sprites().tone(sprite);
    };
    readability.pictureRange = [pictures](const std::string& sprite,
                                          const engine::render::RectF& part) {
        return pictures->sprites().range(sprite, part);
    };
    ui_->setReadability(readability);
    stage_ = std::make_unique<RenderStage>(*this);
    engine_.stages().render = stage_.get();
    // Not owned by the locator: this object lives in the app and takes itself out when it goes.
    engine_.services().set<platform::ScreenCapture>(
        std::shared_ptr<platform::ScreenCapture>(this, [](platform::ScreenCapture*) {}));
}

Presentation::~Presentation() {
    engine::ui::Readability readability = ui_->readability();
    readability.pictureTone = nullptr;
    readability.pictureRange = nullptr;
    ui_->setReadability(readability);
    if (engine_.stages().render == stage_.get()) {
        engine_.stages().render = nullptr;
    }
    if (engine_.services().get<platform::ScreenCapture>() == this) {
        engine_.services().remove<platform::ScreenCapture>();
    }
    // Both reach into the renderer, which goes with this object.
    engine_.services().remove<engine::input::TextEntryDevice>();
    engine_.services().remove<engine::ui::TextMeasure>();
}

bool Presentation::encodePicture(const std::filesystem::path& source,
                                 const std::filesystem::path& file) {
    std::string error;
    if (!engine::render::encodeAsPng(engine::assets::AssetLoader(engine_.log()), engine_.log(),
                                     source, file, error)) {
        engine_.log().warning("picture: " + error);
        return false;
    }
    return true;
}

bool Presentation::loadPicture(const std::string& spriteName, const std::filesystem::path& file) {
    const bool added = renderer_->sprites().add(spriteName, file);
    // The draw list names the picture, not its pixels.
    renderer_->invalidate();
    return added;
}

void Presentation::collect() {
    list_.clear();
    engine::world::WorldDrawing::collect(engine_, list_);
    // High contrast measures the canvas against the world's background where it draws nothing.
    engine::ui::Readability readability = ui_->readability();
    const auto* camera = engine::world::Camera::main(engine_);
    readability.base =
        camera && camera->clearBackground ? camera->backgroundColor : engine::Color::black();
    ui_->setReadability(readability);
    ui_->collect(list_);
}

void Presentation::renderNow() {
    collect();
    renderer_->render(list_, kLetterbox);
}

bool Presentation::showNow() {
    collect();
    return renderer_->show(list_, kLetterbox);
}

bool Presentation::screenshot(const std::filesystem::path& file) {
    if (headless_) {
        ui_->layout();
        renderNow();
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return renderer_->savePng(file);
}

bool Presentation::screenshotObject(const engine::GameObject& object, int sizePx,
                                    const std::filesystem::path& file) {
    ui_->layout();
    std::optional<engine::render::RectF> rect = ui_->screenRect(object);
    if (!rect) {
        engine_.log().warning("picture of " + object.name() + ": it is not on the canvas");
        return false;
    }
    list_.clear();
    ui_->collect(list_, object);
    return renderer_->renderRegionPng(list_, *rect, sizePx, file);
}

void Presentation::pumpEvents() {
    if (headless_) {
        return;
    }
    auto* input = engine_.services().get<engine::input::Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (pushTextEvent(event, *input)) {
            continue;
        }
        auto canvasPoint = [&](float x, float y) { return renderer_->windowToCanvas({x, y}); };
        switch (event.type) {
        case SDL_QUIT:
            input->push(engine::input::Quit{});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer_->resize(event.window.data1, event.window.data2);
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                renderer_->invalidate();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input->push(engine::input::PointerDown{canvasPoint(
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input->push(engine::input::PointerUp{canvasPoint(
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input->push(engine::input::PointerMove{canvasPoint(
                    static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            engine::Vec2 at =
                canvasPoint(event.tfinger.x * static_cast<float>(renderer_->outputWidth()),
                            event.tfinger.y * static_cast<float>(renderer_->outputHeight()));
            if (event.type == SDL_FINGERDOWN) {
                input->push(engine::input::PointerDown{at});
            } else if (event.type == SDL_FINGERUP) {
                input->push(engine::input::PointerUp{at});
            } else {
                input->push(engine::input::PointerMove{at});
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            input->push(engine::input::Wheel{event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input->push(engine::input::BackDown{});
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                input->push(engine::input::BackUp{});
            }
            break;
        default:
            break;
        }
    }
}

} // namespace app
