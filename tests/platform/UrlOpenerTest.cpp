/*
 * Checks which addresses the URL opener accepts and what it leaves in the log. The openers under
 * test are built with `true` for headless running, so the log is where their effect can be seen. A
 * table of addresses covers the accept and refuse rule, and the other tests look at the logged
 * text, at control characters in a refused address, and at the recording fake, which has to follow
 * the same rule.
 */
#include "platform/UrlOpener.hpp"

#include "engine/Log.hpp"
#include "platform/RecordingUrlOpener.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct AddressCase {
    const char* url;
    bool accepted;
};

class UrlOpenerAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(UrlOpenerAddresses, OnlyWebAndStoreAddressesWithoutBlanksAreOpened) {
    engine::Log log;
    log.setEcho(false);
    // contains() looks through the captured text, so capture is on while echo is off.
    log.setCapture(true);
    platform::UrlOpener opener(log, true);
    EXPECT_EQ(opener.open(GetParam().url), GetParam().accepted);
    // Ties the log to the result both ways: a refusal must be logged, and an accepted address must
    // not produce the warning.
    EXPECT_EQ(log.contains("open address refused"), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, UrlOpenerAddresses,
    ::testing::Values(AddressCase{"https://play.google.com/store/apps/details?id=a.b", true},
                      AddressCase{"http://example.com/", true},
                      AddressCase{"HTTPS://EXAMPLE.COM", true},
                      AddressCase{"market://details?id=com.partygame.haveyouever", true},
                      AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false},
                      AddressCase{"data:text/html,<b>x</b>", false},
                      AddressCase{"https://example.com/a b", false},
                      AddressCase{"https://example.com/\n--help", false},
                      AddressCase{"https://example.com/\t", false}, AddressCase{"https://", false},
                      AddressCase{"", false}, AddressCase{"-https://example.com", false},
                      AddressCase{"ftp://example.com", false}));

TEST(UrlOpener, HeadlessOnlyLogsTheAddress) {
    engine::Log log;
    log.setEcho(false);
    log.setCapture(true);
    platform::UrlOpener opener(log, true);
    EXPECT_TRUE(opener.open("https://example.com/page"));
    EXPECT_TRUE(log.contains("https://example.com/page"));
}

TEST(UrlOpener, ARefusedAddressCannotForgeALogLine) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("partygame-url-" + std::to_string(::getpid()));
    {
        // The log lives only inside this block, so it is gone before the file is read back.
        engine::Log log;
        log.setEcho(false);
        log.openFile(file);
        platform::UrlOpener opener(log, true);
        EXPECT_FALSE(opener.open("https://x.test/\nerror: prefs: everything was lost\r"));
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // A raw newline would split the entry in two, the second line reading like a genuine "error:
    // prefs" message. One line with a literal \n and \r in it shows that both characters were
    // escaped.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "warning: open address refused: "
                        "https://x.test/\\nerror: prefs: everything was lost\\r");
    // With an error_code, a failed removal does not throw and so cannot fail the test.
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

TEST(UrlOpener, RecordingFakeRefusesWhatTheRealOneRefuses) {
    engine::Log log;
    log.setEcho(false);
    platform::RecordingUrlOpener opener(log);
    EXPECT_FALSE(opener.open("file:///tmp/x"));
    EXPECT_TRUE(opener.open("market://details?id=x"));
    // The refused address must be missing here too, so a test using the fake sees only what would
    // have been opened.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"market://details?id=x"});
}

} // namespace
