/*
 * Checks an address against a short list of schemes and hands it to xdg-open in a child process.
 * Headless mode stops after the check and only logs. The child's id is kept in started_, and the
 * next launch or the destructor collects those that have ended, without blocking.
 */
#include "platform/UrlOpener.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {

// Must be lower case: startsWithNoCase() lowers only the address, so a capital here would never
// match.
constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "market://",
                                                   "itms-apps://"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

} // namespace

UrlOpener::UrlOpener(engine::Log& log, bool headless) : log_(log), headless_(headless) {}

bool UrlOpener::acceptable(std::string_view url) {
    const bool knownScheme = std::any_of(kSchemes.begin(), kSchemes.end(), [url](auto scheme) {
        return startsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
    const bool clean = std::none_of(url.begin(), url.end(), [](char ch) {
        // As a signed char, a UTF-8 byte above 0x7f would be negative and fall under the 0x20
        // bound.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f;
    });
    return knownScheme && clean;
}

bool UrlOpener::open(const std::string& url) {
    if (!acceptable(url)) {
        log_.warning("open address refused: " + url);
        return false;
    }
    if (headless_) {
        log_.info("open address (headless, not opened): " + url);
        return true;
    }
    reapFinishedHandlers();
    // argv wants writable characters, hence the local copies. The address goes over as one
    // argument, with no shell to split or expand it.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through errno. Success means the child was
    // created, not that the address was shown.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log_.warning("open address: cannot start xdg-open for " + url);
        return false;
    }
    started_.push_back(child);
    log_.info("open address: " + url);
    return true;
}

UrlOpener::~UrlOpener() {
    reapFinishedHandlers();
}

// Handlers are never waited for; the ones that have ended are collected here so that they do
// not linger as zombies.
void UrlOpener::reapFinishedHandlers() {
    std::erase_if(started_, [](pid_t child) {
        int status = 0;
        // 0 means still running, so the id stays. The child's own id means it was collected just
        // now, and -1 that there is nothing to wait for; both leave the list.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace platform
