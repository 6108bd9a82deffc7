#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored preference as the game sees it. `Unreadable` is a row of a kind or range no typed read
// accepts: the key exists, every read of it gives the default.
struct Unreadable {
    bool operator==(const Unreadable&) const = default;
};
using PrefsValue = std::variant<Unreadable, int, float, std::string>;

// Changes not yet in the file, by key; an empty value removes the key.
using PrefsChanges = std::map<std::string, std::optional<PrefsValue>, std::less<>>;

} // namespace engine
