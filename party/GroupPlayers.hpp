#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

namespace party {

// The group's player names, kept for the next group round, and the group's own stored keys: a
// group round never reads or writes the solo round's keys of a category.
class GroupPlayers {
public:
    static constexpr const char* kNamesKey = "GRUPO_JUGADORES";
    static constexpr std::size_t kMaxNameBytes = 48;

    // The kept names, at most eight, each cleaned as `clean` does.
    static std::vector<std::string> load(const engine::Prefs& prefs);
    // Keeps the non-empty cleaned names (at most eight) and returns them.
    static std::vector<std::string> save(engine::Prefs& prefs,
                                         const std::vector<std::string>& names);
    // Without control characters and outer spaces, cut to `kMaxNameBytes` between characters.
    static std::string clean(std::string_view name);

    // The group's next question in the category of base key `base`.
    static std::string progressKey(const std::string& base) {
        return "GRUPO_" + base + "_PREG_ACTIVA";
    }
};

} // namespace party
