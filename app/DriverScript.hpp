#pragma once

#include <filesystem>
#include <optional>
#include <string>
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
    std::vector<DriverCommand> commands;
    std::string error; // empty when the whole script was understood

    // Blank lines and lines starting with '#' are skipped. Unknown commands and missing or bad
    // arguments are errors, found before the game starts.
    static DriverScript parse(const std::string& text);
    static DriverScript load(const std::filesystem::path& file);
};

} // namespace app
