#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {
class Log;
}

namespace platform {

// Opens an address with the system's handler (browser or store), without waiting for it.
class UrlOpener {
public:
    UrlOpener(engine::Log& log, bool headless);
    virtual ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False, with a warning, for an address that is refused or a handler that cannot start.
    virtual bool open(const std::string& url);

    // Web and store addresses only, with no blanks or control characters in them.
    static bool acceptable(std::string_view url);

protected:
    engine::Log& log_;

private:
    void reapFinishedHandlers();

    bool headless_;
    std::vector<pid_t> started_;
};

} // namespace platform
