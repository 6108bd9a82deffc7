#pragma once

#include "engine/input/InputEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of a driver script: the command word and the rest of the line as it stands.
struct DriverCommand {
    int line = 0;
    std::string word;
    std::string argument;
    std::string text() const { return argument.empty() ? word : word + " " + argument; }
};

struct DriverScript {
    // Bounds on what a script may ask, so that every command ends and every number converts.
    static constexpr double kMostSeconds = 24 * 3600;
    static constexpr double kMostFrames = 10'000'000;
    static constexpr double kMostWheel = 100'000;
    static constexpr double kMostCoordinate = 1'000'000;
    static constexpr std::uintmax_t kMostBytes = 1024 * 1024;

    std::vector<DriverCommand> commands;
    std::string error; // empty when the whole script was understood

    // Blank lines and lines starting with '#' are skipped. Unknown commands and missing or bad
    // arguments are errors, found before the game starts.
    static DriverScript parse(const std::string& text);
    static DriverScript load(const std::filesystem::path& file);
    // The key of `key NAME`: Backspace or Return.
    static std::optional<engine::input::EditKey> editKey(std::string_view name);
    // The whole text as a number (no blanks, nothing after it), infinities and NaN included.
    static std::optional<double> number(std::string_view text);
};

} // namespace app
