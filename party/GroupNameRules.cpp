/*
 * Turns the raw texts of the name rows into a verdict: the names to play with, the rows that
 * repeat another, and the problem that keeps the group from starting. Each entry is cleaned,
 * reduced to a comparison key and looked up among the keys seen so far. The key serves for
 * comparing; the name keeps its own spelling.
 */
#include "party/GroupNameRules.hpp"

#include "party/GroupPlayers.hpp"
#include "party/GroupRound.hpp"

#include <algorithm>

namespace party {

std::string GroupNameRules::comparable(std::string_view name) {
    const std::string cleaned = GroupPlayers::clean(name);
    std::string out;
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cleaned[i]);
        if (byte == ' ' && !out.empty() && out.back() == ' ') {
            continue;
        }
        if (byte >= 'A' && byte <= 'Z') {
            out += static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && i + 1 < cleaned.size()) {
            // Latin-1 capitals (À..Þ but ×) are two bytes C3 80..9E; their small letters are 20 on.
            auto next = static_cast<unsigned char>(cleaned[++i]);
            // É is C3 89 and becomes C3 A9, so "ÉVA" and "éva" get the same key. The range stops
            // before 9F, which is ß, already a small letter.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                next = static_cast<unsigned char>(next + 0x20);
            }
            out += static_cast<char>(byte);
            out += static_cast<char>(next);
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

GroupNameRules::Verdict GroupNameRules::check(const std::vector<std::string>& entries) {
    Verdict verdict;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string name = GroupPlayers::clean(entries[i]);
        if (name.empty()) {
            continue;
        }
        std::string key = comparable(name);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            verdict.repeated.push_back(i);
            continue;
        }
        seen.push_back(std::move(key));
        // A ninth name is not kept, but its key is, so a later repeat of it is still marked.
        if (verdict.names.size() < GroupRound::kMaxPlayers) {
            verdict.names.push_back(std::move(name));
        }
    }
    // A repeat is reported before a shortage: "Ana" and "ana" leave one name, yet the problem is
    // Duplicate.
    if (!verdict.repeated.empty()) {
        verdict.problem = Problem::Duplicate;
    } else if (verdict.names.size() < GroupRound::kMinPlayers) {
        verdict.problem = Problem::TooFew;
    }
    return verdict;
}

} // namespace party
