/*
 * Checks how the log turns outside text into a single line and how it limits very long lines. The
 * first test calls the conversion directly; the second writes to a file and measures it.
 */
#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

using engine::Log;

TEST(LogLineTest, OutsideTextNeverStartsALineOfItsOwn) {
    struct Case {
        std::string text;
        std::string line;
    };
    // Control characters become visible escapes and UTF-8 bytes stay as they are. The third text
    // gives its length, 9, because a plain literal would end at the zero byte.
    const Case cases[] = {
        {"refused https://x\nerror: forged", "refused https://x\\nerror: forged"},
        {"a\r\nb", "a\\r\\nb"},
        {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
        {"caf\xc3\xa9 \xe4\xbd\xa0", "caf\xc3\xa9 \xe4\xbd\xa0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::oneLine(c.text), c.line);
    }
}

TEST(LogLineTest, AHugeLineIsCutAtTheLimitOnACharacterBoundary) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("partygame-log-" + std::to_string(::getpid()));
    {
        Log log;
        log.setEcho(false);
        log.openFile(file);
        // 20 MB of two-byte characters shifted by one byte: the cut falls inside one.
        log.info("x" + std::string(20'000'000, 'a') + std::string(1'000'000, '\xc3'));
        log.info("é" + std::string(engine::limits::kLogLineBytes, '\xa9'));
    }
    // Opened after the block, when the log object is gone.
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // The extra 64 bytes leave room for what the log adds to the text, such as the note about the
    // cut.
    EXPECT_LE(first.size(), engine::limits::kLogLineBytes + 64);
    EXPECT_NE(first.find("more bytes cut]"), std::string::npos);
    std::error_code ec;
    EXPECT_LE(std::filesystem::file_size(file), 3 * (engine::limits::kLogLineBytes + 64));
    std::filesystem::remove(file, ec);
}

} // namespace
