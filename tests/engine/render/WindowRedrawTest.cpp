// A window shows SDL's software renderer's picture, the same as the headless one, and does not
// paint or present a frame that is the same as the one it shows. SDL's offscreen video driver
// stands in for the display.
#include "engine/render/WindowOpener.hpp"
#include "tests/engine/render/RenderTestSupport.hpp"
#include "tests/testkit/ScopedEnv.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <functional>

namespace rendertest {
namespace {

using testkit::ScopedEnv;

// The tests below reach into this list by position: 0 is the panel, 1 the translucent band, 2 the
// radial timer and 3 the text. They also take each command's content by type, so adding or moving
// a command means updating them.
std::vector<DrawCommand> busyCommands() {
    std::vector<DrawCommand> commands;
    ImageDraw panel = colour(Color::hex(0x3B5BDB));
    panel.cornerRadius = 40;
    commands.push_back(image({40, 100, 1000, 800}, panel));
    commands.push_back(image({0, 600, 1080, 700}, colour(Color::hex(0xF03E3E).withAlpha(0.5f))));
    ImageDraw timer = colour(Color::hex(0x2F9E44));
    timer.fillMethod = FillMethod::Radial360;
    timer.fillAmount = 0.3f;
    commands.push_back(image({300, 1200, 400, 400}, timer));
    TextDraw question;
    question.text = "Have you ever…? 你有没有";
    question.fontSize = 72;
    question.color = Color::white();
    commands.push_back(text({100, 300, 880, 300}, question));
    return commands;
}

DrawList listOf(std::vector<DrawCommand> commands) {
    DrawList list;
    for (DrawCommand& command : commands) {
        list.add(std::move(command));
    }
    return list;
}

// Builds a new list at each call. Two calls give equal content in separate objects, which is what
// the comparisons between frames rely on.
DrawList busyFrame() {
    return listOf(busyCommands());
}

class WindowRedrawTest : public RenderTest {
protected:
    void SetUp() override {
        log.setEcho(false);
        log.setCapture(true);
        RendererOptions options;
        options.kind = RendererKind::Software;
        window = Renderer::create(options, Resources(), log);
        ASSERT_TRUE(window);
        ASSERT_FALSE(window->headless());
    }

    // Members are built before SetUp() runs, so the variables are in place when the renderer is
    // created. They are declared ahead of window, which is therefore destroyed first, while they
    // still hold.
    ScopedEnv driver{"SDL_VIDEODRIVER", "offscreen"};
    // Would name another renderer: the one asked for wins.
    ScopedEnv renderDriver{"SDL_RENDER_DRIVER", "opengles2"};
    std::unique_ptr<Renderer> window;
};

TEST_F(WindowRedrawTest, SoftwareWindowDrawsTheHeadlessPicture) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->sdlRenderer(), &info);
    // Asks SDL itself which renderer is in use, because SDL_RENDER_DRIVER names a different one.
    EXPECT_STREQ(info.name, "software");
    EXPECT_FALSE(window->waitsForDisplay());
    const DrawList list = busyFrame();
    window->render(list, Color::white());
    const Frame shown = grab(*window);
    auto headless = make();
    ASSERT_TRUE(headless);
    const Frame offScreen = draw(*headless, list, Color::white());
    ASSERT_EQ(shown.rgb.size(), offScreen.rgb.size());
    EXPECT_TRUE(shown.rgb == offScreen.rgb);
}

TEST_F(WindowRedrawTest, StaticFramePresentsOnceAndCapturesStill) {
    const DrawList list = busyFrame();
    EXPECT_TRUE(window->show(list, Color::white()));
    // A separately built list, so a frame must be recognised as unchanged by its content and not
    // by being the same object.
    const DrawList same = busyFrame();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(window->show(same, Color::white()));
    }
    EXPECT_EQ(window->stats().presents, 1u);
    EXPECT_EQ(window->stats().framesUnchanged, 5u);
    testkit::TempFolder folder;
    ASSERT_TRUE(window->savePng(folder.path() / "shot.png"));
    // Pixel (5, 20) is canvas (10, 40), left of and above the panel, so it shows the background.
    // Pixel (270, 100) is canvas (540, 200), inside the panel but above the text and the band.
    // Reading both after skipped frames shows that the picture is still there to be captured.
    EXPECT_EQ(grab(*window).at(5, 20), rgbOf(Color::white()));
    EXPECT_EQ(grab(*window).at(270, 100), rgbOf(Color::hex(0x3B5BDB)));
}

TEST_F(WindowRedrawTest, AnyChangeOfTheFramePresentsAgain) {
    using Commands = std::vector<DrawCommand>;
    struct Change {
        const char* what;
        std::function<void(Commands&, Color&)> apply;
    };
    // Returns a reference into the list, so the changes below edit the command itself and not a
    // copy.
    auto timer = [](Commands& c) -> ImageDraw& { return std::get<ImageDraw>(c[2].what); };
    const Change changes[] = {
        {"a tween moved a panel by half a unit", [](Commands& c, Color&) { c[0].rect.x += 0.5f; }},
        {"a fade", [&](Commands& c, Color&) { timer(c).color.a = 0.99f; }},
        {"a timer ran", [&](Commands& c, Color&) { timer(c).fillAmount = 0.31f; }},
        {"a text changed", [](Commands& c, Color&) { std::get<TextDraw>(c[3].what).text += "!"; }},
        {"a turn", [](Commands& c, Color&) { c[1].rotation = 1; }},
        {"a caret shown",
         [](Commands& c, Color&) {
             c.push_back(image({500, 400, 4, 60}, colour(Color::black())));
         }},
        {"a clip",
         [](Commands& c, Color&) {
             // The band runs from y = 600 to 1300, so this clip cuts off its lower 400 units.
             c[1].clip = RectF{0, 0, 1080, 900};
         }},
        {"a layer", [](Commands& c, Color&) { c[0].layer = 5; }},
        {"the background", [](Commands&, Color& b) { b = Color::hex(0xFFFFFE); }},
        {"nothing left", [](Commands& c, Color&) { c.clear(); }},
    };
    for (const Change& change : changes) {
        // The result is not checked: the first round presents, while later rounds find this frame
        // already shown by the undo step of the round before.
        window->show(busyFrame(), Color::white());
        const std::size_t before = window->stats().presents;
        // Fresh commands for each round keep the changes from adding up, so each one must be
        // noticed by itself.
        Commands commands = busyCommands();
        Color background = Color::white();
        change.apply(commands, background);
        const DrawList changed = listOf(std::move(commands));
        EXPECT_TRUE(window->show(changed, background)) << change.what;
        EXPECT_FALSE(window->show(changed, background)) << change.what;
        EXPECT_TRUE(window->show(busyFrame(), Color::white())) << change.what << ", undone";
        // One present for the change and one for going back. The repeated frame in between must
        // add none.
        EXPECT_EQ(window->stats().presents, before + 2) << change.what;
    }
}

TEST_F(WindowRedrawTest, AChangeUnderAnOpaqueCoverOfTheCanvasIsNotPresented) {
    auto framed = [](float x) {
        std::vector<DrawCommand> commands = busyCommands();
        commands[0].rect.x = x; // an animation under the cover
        // Placed right after the panel, the cover hides the panel alone; the band, the timer and
        // the text are still drawn over it. It must be opaque and fill the whole 1080 x 1920
        // canvas for the panel not to matter.
        commands.insert(commands.begin() + 1, image({0, 0, 1080, 1920}, colour(Color::black())));
        return listOf(std::move(commands));
    };
    EXPECT_TRUE(window->show(framed(40), Color::white()));
    // The lists differ, but the picture does not, so comparing the commands one by one would not
    // be enough to get false here.
    EXPECT_FALSE(window->show(framed(41), Color::white()));
    // Above the cover it shows.
    std::vector<DrawCommand> over = busyCommands();
    over.insert(over.begin() + 1, image({0, 0, 1080, 1920}, colour(Color::black())));
    // The last command is the text, which lies above the cover. The panel's own position is hidden
    // in both frames, so this shift by one unit is the visible difference.
    over.back().rect.x += 1;
    EXPECT_TRUE(window->show(listOf(std::move(over)), Color::white()));
}

TEST_F(WindowRedrawTest, ExposedOrResizedWindowPresentsAgain) {
    const DrawList list = busyFrame();
    window->show(list, Color::white());
    // The list stays the same, so the frame would be skipped. Invalidating forces one present,
    // after which equal frames are skipped again.
    window->invalidate();
    EXPECT_TRUE(window->show(list, Color::white()));
    EXPECT_FALSE(window->show(list, Color::white()));

    SDL_SetWindowSize(window->window(), 1080, 1920);
    // The renderer is told of the new size by a direct call, as the test runs no event loop that
    // would pass it on.
    window->resize(1080, 1920);
    ASSERT_EQ(window->outputWidth(), 1080);
    EXPECT_TRUE(window->show(list, Color::white()));
    EXPECT_FALSE(window->show(list, Color::white()));
    // The bigger picture is the headless one at that size.
    const Frame shown = grab(*window);
    // The headless renderer must be made at the new size. At the default one the picture would
    // have a quarter of the pixels and could not be compared.
    auto headless = make(1080, 1920);
    ASSERT_TRUE(headless);
    const Frame offScreen = draw(*headless, list, Color::white());
    ASSERT_EQ(shown.rgb.size(), offScreen.rgb.size());
    EXPECT_TRUE(shown.rgb == offScreen.rgb);
}

// Uses the plain fixture, because the window fixture asks for the software renderer by name, and
// here it has to be reached as a fallback.
TEST_F(RenderTest, WithoutAGraphicsDeviceTheWindowGetsTheSoftwareRenderer) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv renderDriver("SDL_RENDER_DRIVER", nullptr);
    log.setEcho(false);
    log.setCapture(true);
    // The window is opened without the Renderer class, so the test starts SDL's video itself and
    // matches this with the quit at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    testkit::TempFolder devices;
    WindowRequest request;
    // A new temporary folder takes the place of the device directory, so no graphics device is
    // found whatever the machine has.
    request.devices = devices.path();
    std::string error;
    WindowOpener::Opened opened = WindowOpener::open(request, log, error);
    ASSERT_TRUE(opened.renderer) << error;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(opened.renderer.get(), &info);
    EXPECT_STREQ(info.name, "software");
    EXPECT_TRUE(log.contains("no graphics device"));
    // The order matters: the renderer draws into the window, so it goes first, and both must be
    // gone before the video subsystem is shut down.
    opened.renderer.reset();
    opened.window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(RenderTest, AnAutomaticChoiceLeavesANamedDriverToSdl) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv renderDriver("SDL_RENDER_DRIVER", "software");
    log.setEcho(false);
    log.setCapture(true);
    // The kind is left at its default, so the choice is open and the driver named in the
    // environment decides it.
    RendererOptions options;
    auto renderer = Renderer::create(options, Resources(), log);
    ASSERT_TRUE(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer->sdlRenderer(), &info);
    EXPECT_STREQ(info.name, "software");
    // The fallback would also end in the software renderer. The absence of its message shows that
    // the name in the environment was followed instead.
    EXPECT_FALSE(log.contains("no graphics device"));
}

} // namespace
} // namespace rendertest
