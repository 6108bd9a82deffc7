/*
 * Derives a language tag from the locale variables, taking the first one that is set and not
 * empty.
 */
#include "platform/DeviceInfo.hpp"

#include <cstdlib>

namespace platform {

std::string DeviceInfo::languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        std::string locale(value);
        // Drops the encoding or modifier: "ca_ES@valencia" becomes "ca_ES", and a value with
        // neither stays whole.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") {
            return "en";
        }
        for (char& c : locale) {
            if (c == '_') {
                c = '-';
            }
        }
        return locale;
    }
    return "en";
}

} // namespace platform
