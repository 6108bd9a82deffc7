#pragma once

#include <string>

namespace platform {

// What the device tells the game about itself.
struct DeviceInfo {
    // BCP 47 style language tag of the system language, e.g. "de-DE", "zh-Hans", "en".
    std::string language = "en";

    // The language from the locale variables (LC_ALL, LC_MESSAGES, LANG), "de_DE.UTF-8" read as
    // "de-DE"; "en" when none is set or the locale is C/POSIX.
    static std::string languageFromEnvironment();
};

} // namespace platform
