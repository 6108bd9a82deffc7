/*
 * Keeps the group's names as one stored string, with a line break between names. That works
 * because clean drops control characters, so no name can contain the separator. Names are cleaned
 * both when saved and when loaded, so a stored value written differently still yields usable
 * names.
 */
#include "party/GroupPlayers.hpp"

#include "engine/Prefs.hpp"
#include "party/GroupRound.hpp"

namespace party {

std::string GroupPlayers::clean(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so the letters that UTF-8 writes in several bytes stay whole.
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
        }
    }
    const auto begin = out.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    out = out.substr(begin, out.find_last_not_of(' ') - begin + 1);
    if (out.size() > kMaxNameBytes) {
        // out[cut] is the first byte to be dropped. If a two-byte character fills bytes 47 and 48,
        // the cut moves from 48 to 47 and the whole character goes.
        std::size_t cut = kMaxNameBytes;
        // Never inside a character: back up over continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        out.resize(cut);
    }
    return out;
}

std::vector<std::string> GroupPlayers::save(engine::Prefs& prefs,
                                            const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    std::string stored;
    for (const std::string& name : names) {
        std::string cleaned = clean(name);
        if (cleaned.empty() || kept.size() == GroupRound::kMaxPlayers) {
            continue;
        }
        stored += (kept.empty() ? "" : "\n") + cleaned;
        kept.push_back(std::move(cleaned));
    }
    prefs.setString(kNamesKey, stored);
    return kept;
}

std::vector<std::string> GroupPlayers::load(const engine::Prefs& prefs) {
    const std::string stored = prefs.getString(kNamesKey, "");
    std::vector<std::string> names;
    std::size_t start = 0;
    // An empty string makes one pass, finds an empty name and ends with start at 1. Empty pieces
    // are skipped and don't count towards the limit.
    while (start <= stored.size() && names.size() < GroupRound::kMaxPlayers) {
        std::size_t end = stored.find('\n', start);
        if (end == std::string::npos) {
            end = stored.size();
        }
        std::string name = clean(std::string_view(stored).substr(start, end - start));
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
        start = end + 1;
    }
    return names;
}

} // namespace party
