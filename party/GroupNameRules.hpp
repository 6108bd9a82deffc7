#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace party {

// When a group may start: at least two names, no name twice. Empty entries do not count; names
// are compared without case and with runs of spaces as one, so "Ana" and "ana " are one player.
class GroupNameRules {
public:
    enum class Problem { None, TooFew, Duplicate };

    struct Verdict {
        Problem problem = Problem::None;
        // The entries (by index) that repeat an earlier one.
        std::vector<std::size_t> repeated;
        // The cleaned, non-empty names in the order of the entries, at most eight.
        std::vector<std::string> names;
    };

    static Verdict check(const std::vector<std::string>& entries);
    // The form in which names are compared.
    static std::string comparable(std::string_view name);
};

} // namespace party
