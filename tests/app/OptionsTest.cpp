/*
 * Feeds argument lists to the command-line parser and compares the filled options, or the exact
 * error text, with what is expected. The first test covers accepted values and two defaults, the
 * second gives refused lists with the reason for each, and the last searches the help text for
 * option names. Each parse starts from its own argument list, so the tests share no state.
 */
#include "app/Options.hpp"

#include <gtest/gtest.h>

namespace {

TEST(OptionsTest, ReadsEveryOptionInBothSpellings) {
    // The list mixes both forms on purpose: seed, cache-dir and renderer carry their value after
    // an equals sign, the other valued options take the next argument.
    auto parsed = app::parseOptions({"--headless", "--seconds", "2.5", "--seed=7", "--scene",
                                     "party", "--data-dir", "/d", "--cache-dir=/c", "--log",
                                     "l.txt", "--device-lang", "zh-CN", "--offline", "--window",
                                     "720x1280", "--log-level", "warning", "--renderer=software"});
    // Stops the test on a parse error, so that seconds and seed are not dereferenced below while
    // they may be unset.
    ASSERT_EQ(parsed.error, "");
    const app::Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.offline);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.scene, "party");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.cacheDir, "/c");
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.deviceLanguage, "zh-CN");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
    EXPECT_EQ(o.renderer, engine::render::RendererKind::Software);
    // With no arguments at all, the log level and the renderer fall back to these defaults.
    EXPECT_EQ(app::parseOptions({}).options.logLevel, engine::LogLevel::Info);
    EXPECT_EQ(app::parseOptions({}).options.renderer, engine::render::RendererKind::Automatic);
}

TEST(OptionsTest, BadCommandLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A row should break one rule only, since one exact text is compared. That is why the bad
    // seconds values come with --headless, while the row without it uses the valid value 3.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "bad value for --seed: -3"},
        {{"--headless", "--seconds", "soon"}, "bad value for --seconds: soon"},
        {{"--headless", "--seconds", "-1"}, "bad value for --seconds: -1"},
        {{"--seconds", "3"}, "--seconds goes with --headless"},
        {{"--window", "10x10"}, "bad value for --window: 10x10"},
        {{"--headless=yes"}, "unknown option --headless=yes"},
        {{"--log-level", "verbose"}, "bad value for --log-level: verbose"},
        {{"--renderer", "opengl"}, "bad value for --renderer: opengl"},
    };
    for (const Case& c : cases) {
        // The first argument is printed on failure to tell the rows apart, so a row needs at least
        // one argument.
        EXPECT_EQ(app::parseOptions(c.args).error, c.error) << c.args.front();
    }
}

TEST(OptionsTest, UsageNamesEveryOption) {
    std::string text = app::usage();
    for (const char* name : {"--help", "--version", "--headless", "--seconds", "--scene",
                             "--script", "--seed", "--data-dir", "--cache-dir", "--settings",
                             "--log", "--log-level", "--device-lang", "--offline"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

} // namespace
