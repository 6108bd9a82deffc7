#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {
class Prefs;
}

namespace party {

// The game's own Yes/No shares of a question, shown beside the group's split. The solo round's
// stored shares where it has drawn them; otherwise a draw of the group's own, kept under the
// group's keys, so that a group round leaves every solo key as it was.
class GroupGameFigures {
public:
    struct Shares {
        int yes = 0;
        int no = 0;
    };

    static std::string yesKey(const std::string& base, std::size_t index);

    // `draw` gives a Yes share for the question when neither the solo round nor the group has
    // one yet.
    static Shares of(engine::Prefs& prefs, const std::string& base, std::size_t index,
                     const std::function<int()>& draw);
};

} // namespace party
