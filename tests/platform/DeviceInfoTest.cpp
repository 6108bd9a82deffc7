/*
 * Runs the language lookup over a table of environments: LC_ALL and LC_MESSAGES each win over
 * LANG, the encoding and modifier are cut off, and "C", "POSIX" or nothing set give "en".
 */
#include "platform/DeviceInfo.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(DeviceInfoTest, LanguageComesFromTheFirstLocaleVariableSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
        {"fr_FR.UTF-8", nullptr, "de_DE.UTF-8", "fr-FR"},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", "zh-CN"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, "sr_RS@latin", "sr-RS"},
    };
    for (const Case& c : cases) {
        // A null value unsets the variable, so nothing from the machine or the previous case leaks
        // into this one.
        auto set = [](const char* name, const char* value) {
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        };
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(platform::DeviceInfo::languageFromEnvironment(), c.expected)
            << (c.lang ? c.lang : "");
    }
}

} // namespace
