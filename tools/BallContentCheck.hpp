// Checks the ball game's content: every category names each icon in seven languages and holds
// at least sixty icons the emoji font can draw; the level table points at content that exists,
// keeps its values in range and chains its scenes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tools {

using Report = std::function<void(const std::string& where, const std::string& what)>;
// True when the emoji font draws the text as one picture.
using HasPicture = std::function<bool(const std::string& emoji)>;

// Returns the number of levels checked.
int checkBallContent(const std::filesystem::path& folder, const HasPicture& hasPicture,
                     const Report& report);

} // namespace tools
