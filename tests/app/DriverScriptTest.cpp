#include "app/DriverScript.hpp"

#include "app/ScriptDriver.hpp"
#include "engine/ui/Text.hpp"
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
    const Case cases[] = {
        {"frames 11111111111", "frames needs a whole number up to"},
        {"frames -1", "frames needs a whole number"},
        {"wheel 1e39", "wheel needs a number between"},
        {"wheel nan", "wheel needs a number between"},
        {"wait inf", "wait needs a number of seconds up to"},
        {"wait 1e300", "wait needs a number of seconds up to"},
        {"tap-at 1e39 10", "tap-at needs two canvas coordinates"},
        {"drag 0 0 inf 0", "drag needs four canvas coordinates"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const DriverScript script = DriverScript::parse(std::string("wait 1\n") + c.line + "\n");
        EXPECT_THAT(script.error, testing::StartsWith("line 2: "));
        EXPECT_THAT(script.error, testing::HasSubstr(c.error));
    }
    const DriverScript good =
        DriverScript::parse("frames 10000000\nwait 0.5\nwheel -120\ntap-at 540 960\nquit\n");
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.commands.size(), 5u);
}

class ScriptDriverTest : public testkit::EngineTest {
protected:
    std::filesystem::path out = std::filesystem::temp_directory_path() /
                                ("partygame-driver-" + std::to_string(::getpid()) + ".json");
    ~ScriptDriverTest() override {
        std::error_code ec;
        std::filesystem::remove(out, ec);
    }
};

TEST_F(ScriptDriverTest, DumpOfASceneWithInvalidUtf8IsWritten) {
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
    EXPECT_FALSE(driver.beforeFrame());
    EXPECT_EQ(driver.failure(), "line 2: shot x.png: error: disk on fire");
}

} // namespace
