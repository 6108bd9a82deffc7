/*
 * Checks driver scripts in two stages: parsing text into commands or an error that names its line,
 * then running them against a test engine. The driver is asked before a frame whether to go on; it
 * answers false at the end of the script, on quit and on failure alike, so the tests read its
 * failure text to tell these apart.
 */
#include "app/DriverScript.hpp"

#include "app/ScriptDriver.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/UiSetup.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using app::DriverScript;
using app::ScriptDriver;

TEST(DriverScriptTest, NumbersPastWhatACommandCanDoAreScriptErrors) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The values sit past different limits: 11111111111 does not fit 32 bits, 1e39 is beyond a
    // float's largest value (about 3.4e38), and nan and inf are spellings that number parsers
    // commonly accept.
    const Case cases[] = {
        {"frames 11111111111", "frames needs a whole number up to"},
        {"frames -1", "frames needs a whole number"},
        {"wheel 1e39", "wheel needs a number between"},
        {"wheel nan", "wheel needs a number between"},
        {"wait inf", "wait needs a number of seconds up to"},
        {"wait 1e300", "wait needs a number of seconds up to"},
        {"tap-at 1e39 10", "tap-at needs two canvas coordinates"},
        {"drag 0 0 inf 0", "drag needs four canvas coordinates"},
        {"key Delete", "key needs Backspace or Return"},
        {"key", "key needs Backspace or Return"},
        {"type", "type needs an argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A valid first line shows that the error counts lines from 1 and points at the bad one.
        const DriverScript script = DriverScript::parse(std::string("wait 1\n") + c.line + "\n");
        EXPECT_THAT(script.error, testing::StartsWith("line 2: "));
        EXPECT_THAT(script.error, testing::HasSubstr(c.error));
    }
    // Large and negative values within range must still parse.
    const DriverScript good =
        DriverScript::parse("frames 10000000\nwait 0.5\nwheel -120\ntap-at 540 960\nquit\n");
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.commands.size(), 5u);
}

class ScriptDriverTest : public testkit::EngineTest {
protected:
    // The process id keeps test processes running side by side off each other's file.
    std::filesystem::path out = std::filesystem::temp_directory_path() /
                                ("partygame-driver-" + std::to_string(::getpid()) + ".json");
    ~ScriptDriverTest() override {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove(out, ec);
    }
};

TEST_F(ScriptDriverTest, DumpOfASceneWithInvalidUtf8IsWritten) {
    // Neither byte can occur in UTF-8; the dump must replace both with U+FFFD, which is EF BF BD
    // in the expected text.
    engine().createObject("Label").addComponent<engine::ui::Text>(std::string("bad \xff\xfe end"));
    ScriptDriver driver(engine(), DriverScript::parse("dump " + out.string() + "\n"), {});
    EXPECT_FALSE(driver.beforeFrame());
    EXPECT_FALSE(driver.failed()) << driver.failure();
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, testing::HasSubstr("bad \xef\xbf\xbd\xef\xbf\xbd end"));
}

TEST_F(ScriptDriverTest, ACommandThatThrowsFailsItsLineOfTheScript) {
    ScriptDriver driver(
        engine(), DriverScript::parse("wait 0\nshot x.png\nquit\n"),
        [](const std::filesystem::path&) -> bool { throw std::runtime_error("disk on fire"); });
    // A wait of 0 uses up no frame, so this one call already reaches the shot and turns its
    // exception into a failure.
    EXPECT_FALSE(driver.beforeFrame());
    EXPECT_EQ(driver.failure(), "line 2: shot x.png: error: disk on fire");
}

TEST_F(ScriptDriverTest, TypeAndKeyEditTheFocusedFieldAsTheKeyboardWould) {
    engine::ui::installUi(engine());
    engine::GameObject& canvas = engine::ui::createCanvas(engine(), "Canvas");
    engine::GameObject& box = engine::ui::createUiObject(engine(), "Field", canvas);
    engine::ui::shape(box).size(600, 120);
    box.addComponent<engine::ui::Image>();
    auto& field = box.addComponent<engine::ui::TextField>();
    int submits = 0;
    field.onSubmit.push_back([&] { ++submits; });
    // Longer than one of SDL's text events, with a character across the cut.
    const std::string name = "Zoë Ñandú 中文 and a rather long surname";
    // Typing does not take the focus by itself: before a tap it fails, leaving the field empty for
    // the script below.
    ScriptDriver early(engine(), DriverScript::parse("type Ana\n"), {});
    EXPECT_FALSE(early.beforeFrame());
    EXPECT_THAT(early.failure(), testing::HasSubstr("no text field has the focus"));

    ScriptDriver driver(
        engine(),
        DriverScript::parse("tap Field\ntype " + name + "\nkey Backspace\nkey Return\nquit\n"), {});
    // Stepping between calls lets the engine handle the input that the driver has queued.
    while (driver.beforeFrame()) {
        t.step();
    }
    EXPECT_FALSE(driver.failed()) << driver.failure();
    // Backspace takes one character, here one byte because the name ends in a plain "e"; an
    // accented ending would need a longer cut.
    EXPECT_EQ(field.text(), name.substr(0, name.size() - 1));
    EXPECT_EQ(submits, 1);
    // Return submits once and also gives up the focus.
    EXPECT_FALSE(field.focused());
}

} // namespace
