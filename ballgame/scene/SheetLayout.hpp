#pragma once

#include "engine/GameObject.hpp"

#include <string>
#include <vector>

namespace ballgame::sheetlayout {

// A popup sheet whose lines stand one under another from its top and whose buttons (two, or the
// secondary alone) share its bottom row, as built for plain text.
struct Parts {
    std::string sheet;
    // Top to bottom, each with its top edge anchored to the sheet's top; the first is the title.
    std::vector<std::string> rows;
    // Empty for a sheet with one button.
    std::string primary;
    std::string secondary;
    // Rows, besides the title, whose text takes a second line with larger text.
    std::vector<std::string> wrapping{};
};

// Makes the popup template `root` (and every copy of it) grow with larger text: each line and
// the gap above it as much taller as the text, a line of set width as much wider, the title and
// the wrapping rows two lines tall, and the buttons across the sheet, the primary one over the
// other. Plain text leaves what was built untouched. Parts are found by name under the root.
void followTextScale(engine::GameObject& root, const Parts& parts);

} // namespace ballgame::sheetlayout
