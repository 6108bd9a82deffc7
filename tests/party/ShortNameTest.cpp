// Names cut to a narrow column keep whole characters and say that they were cut.
#include "party/ShortName.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ShortName, CutsByColumnsAndKeepsWholeCharacters) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"Ana", "Ana"},
        {"", ""},
        {"Exactly8", "Exactly8"},
        {"Maximiliane", "Maximil\u2026"},
        // Two columns each: three and a half fit, the "…" takes the last.
        {"中文名字很长很长", "中文名\u2026"},
        {"中文名字", "中文名字"},
        // A family emoji is one picture: cut before it, never inside it.
        {"Ana\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7xyz",
         "Ana\xF0\x9F\x91\xA8\u2026"},
        // A flag's two letters stay together.
        {"Abc\xF0\x9F\x87\xA9\xF0\x9F\x87\xAAwxyz", "Abc\xF0\x9F\x87\xA9\xF0\x9F\x87\xAAwx\u2026"},
        {"Abcdef\xF0\x9F\x87\xA9\xF0\x9F\x87\xAAxyz", "Abcdef\u2026"},
        // Marks stay on their letter and take no room.
        {"Za\xCC\x81lgo\xCC\x88", "Za\xCC\x81lgo\xCC\x88"},
        {"Za\xCC\x81lgoxyzw", "Za\xCC\x81lgoxy\u2026"},
        // A stray byte counts as one character and is not read past the end.
        {"ab\xE4", "ab\xE4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(party::ShortName::of(c.name, 8), c.shown) << c.name;
    }
}

// In a sentence only a word too wide for a line is cut; words that can break between their
// characters stay whole.
TEST(ShortName, CutsOnlyTheWordsTooWideForALine) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"Ana", "Ana"},
        {"Maximiliano Alejandro de la Fuente", "Maximiliano Alejandro de la Fuente"},
        {"WolfgangAmadeusMozartstrasse", "WolfgangAmade\u2026"},
        {"Ana WolfgangAmadeusMozartstrasse B", "Ana WolfgangAmade\u2026 B"},
        {"王小明王小明王小明王小明", "王小明王小明王小明王小明"},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"", ""},
        {" Ana  ", " Ana  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(party::ShortName::words(c.name, 14), c.shown) << c.name;
    }
}

} // namespace
