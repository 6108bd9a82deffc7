// A windowed game presents a frame only when it differs from the one on screen, or after the
// window was exposed; in between the loop keeps running. SDL's offscreen video driver stands in
// for the display.
#include "app/Options.hpp"
#include "app/Presentation.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "tests/testkit/ScopedEnv.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class WindowFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Options options;
        options.renderer = engine::render::RendererKind::Software;
        presentation = app::Presentation::create(t.engine(), options);
        ASSERT_TRUE(presentation);
        ASSERT_FALSE(presentation->headless());
        engine::GameObject& canvas = engine::ui::createCanvas(t.engine(), "Canvas");
        box = &engine::ui::createUiObject(t.engine(), "Box", canvas);
        image = &box->addComponent<engine::ui::Image>(engine::Color::hex(0x3B5BDB));
        engine::ui::shape(*box).size(300, 300);
    }

    std::size_t presents() const { return presentation->renderer().stats().presents; }

    void windowEvent(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(presentation->renderer().window());
        SDL_PushEvent(&event);
        presentation->pumpEvents();
    }

    testkit::ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    testkit::ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    testkit::TempFolder assets; // nothing to load
    testkit::TestEngine t{1, assets.path()};
    std::unique_ptr<app::Presentation> presentation;
    engine::GameObject* box = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(WindowFramesTest, StaticScreenPresentsOnceAndEachChangeOrExposureAgain) {
    t.step(10);
    EXPECT_EQ(presents(), 1u);
    EXPECT_EQ(t->time().frameCount, 10);

    image->color = engine::Color::hex(0xF03E3E);
    t.step(5);
    EXPECT_EQ(presents(), 2u);

    for (SDL_WindowEventID what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED}) {
        windowEvent(what);
        t.step(5);
    }
    EXPECT_EQ(presents(), 4u);

    // Events that leave the picture as it is do not repaint it.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    t.step(5);
    EXPECT_EQ(presents(), 4u);
}

TEST_F(WindowFramesTest, EveryFrameOfAnAnimationPresents) {
    t.step(2);
    const std::size_t before = presents();
    engine::tween::install(t.engine()).scale(*box, 2.0f, 10 * testkit::TestEngine::kStep);
    t.step(10);
    EXPECT_GE(presents(), before + 9);
    const std::size_t animated = presents();
    t.step(10);
    EXPECT_LE(presents(), animated + 1);
}

} // namespace
