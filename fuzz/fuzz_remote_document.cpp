// A remote configuration document and the numbers read from its values.
#include "platform/RemoteConfigDocument.hpp"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto values = platform::RemoteConfigDocument::parse(text, error)) {
        for (const auto& [key, value] : *values) {
            const double number = platform::RemoteConfigValues::numberOf(value);
            // The holder truncates numbers to 32 bits; what it gets must be a real number.
            if (std::isnan(number) && platform::RemoteConfigValues::isNumber(value) &&
                value.find_first_of("nN") == std::string::npos) {
                std::abort();
            }
        }
    }
    // Any text may arrive as a value.
    (void)platform::RemoteConfigValues::numberOf(text);
    return 0;
}
