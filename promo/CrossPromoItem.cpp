/*
 * Turns the remote JSON text into a list of games and counts those to show. Text that cannot be
 * used yields an empty list, while a bad field only empties that field. Complaints about entries
 * are gathered in one Marks for the whole list, so each kind is logged once however many entries
 * cause it.
 */
#include "promo/CrossPromoItem.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace promo {

namespace {

// A member of another type counts as missing: {"game": 5} gives an empty name, where get() without
// the type test would throw.
std::string stringMember(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A rating that is no whole number of years in range is dropped: the game counts as unrated.
int ageMember(const nlohmann::json& object, bool& refused) {
    auto found = object.find("age");
    if (found == object.end()) {
        return 0;
    }
    // Read as 64 bits before the range test, so a huge number is not narrowed into a valid age. 12
    // is taken; 12.5, "12", -1 and 100 are refused. A missing age also gives 0, but without the
    // mark.
    if (found->is_number_integer()) {
        const auto years = found->get<std::int64_t>();
        if (years >= 0 && years <= CrossPromoItem::kMaxAge) {
            return static_cast<int>(years);
        }
    }
    refused = true;
    return 0;
}

struct Marks {
    bool cut = false;
    bool refusedAge = false;
};

CrossPromoItem::Item readEntry(const nlohmann::json& entry, Marks& marks) {
    // An entry that is no object still takes a place in the list, as an item with empty fields.
    if (!entry.is_object()) {
        return {};
    }
    std::string game = stringMember(entry, "game");
    // A name is shown on one banner line and one list row: a remote one cannot be allowed to
    // cover the screen.
    const std::size_t kept = engine::limits::prefixBytes(game, CrossPromoItem::kMaxGameChars);
    // `kept` is a size in bytes, as resize() needs, while the limit is given in characters.
    if (kept < game.size()) {
        game.resize(kept);
        marks.cut = true;
    }
    return {std::move(game), stringMember(entry, "urlIcon"), stringMember(entry, "urlPlayStore"),
            ageMember(entry, marks.refusedAge)};
}

} // namespace

// For ages 0, 16 and 18 this gives 3, or 2 when adult games are hidden.
std::size_t CrossPromoItem::shownCount(bool hideAdult) const {
    if (!hideAdult) {
        return crossItems.size();
    }
    return static_cast<std::size_t>(std::count_if(crossItems.begin(), crossItems.end(),
                                                  [](const Item& item) { return !item.adult(); }));
}

CrossPromoItem CrossPromoItem::fromJson(std::string_view text, engine::Log& log) {
    CrossPromoItem record;
    if (text.empty()) {
        log.warning("cross_promotion: empty text, no games to promote");
        return record;
    }
    // The false turns parse exceptions off: broken text comes back as a discarded value, tested
    // next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log.warning("cross_promotion: not a JSON object, no games to promote");
        return record;
    }
    auto items = root.find("crossItems");
    // A missing list is accepted silently; only one of the wrong type is warned about.
    if (items == root.end()) {
        return record;
    }
    if (!items->is_array()) {
        log.warning("cross_promotion: crossItems is not a list, no games to promote");
        return record;
    }
    record.crossItems.reserve(items->size());
    Marks marks;
    for (const nlohmann::json& entry : *items) {
        record.crossItems.push_back(readEntry(entry, marks));
    }
    if (marks.refusedAge) {
        log.warning("cross_promotion: an age that is not a whole number from 0 to " +
                    std::to_string(kMaxAge) + " is ignored; those games count as unrated");
    }
    if (marks.cut) {
        log.warning("cross_promotion: game names longer than " + std::to_string(kMaxGameChars) +
                    " characters are cut");
    }
    return record;
}

} // namespace promo
