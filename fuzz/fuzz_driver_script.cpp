// A driver script: whatever it parses into, every number in it converts without overflow.
#include "app/DriverScript.hpp"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const app::DriverScript script =
        app::DriverScript::parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const app::DriverCommand& command : script.commands) {
        // For these words the argument must already be a usable number once the script has parsed,
        // so a missing one aborts too.
        if (command.word == "wait" || command.word == "frames" || command.word == "wheel") {
            const auto number = app::DriverScript::number(command.argument);
            // This must come before the cast: converting a double outside the range of int is
            // undefined behaviour.
            if (!number || !std::isfinite(*number) ||
                std::fabs(*number) > app::DriverScript::kMostFrames) {
                std::abort();
            }
            (void)static_cast<int>(*number);
        }
    }
    return 0;
}
