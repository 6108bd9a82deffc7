#include "promo/CrossPromoItem.hpp"

#include "engine/Limits.hpp"
#include "engine/Log.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace promo {

namespace {

std::string stringMember(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

CrossPromoItem::Item readEntry(const nlohmann::json& entry, bool& cut) {
    if (!entry.is_object()) {
        return {};
    }
    std::string game = stringMember(entry, "game");
    // A name is shown on one banner line and one list row: a remote one cannot be allowed to
    // cover the screen.
    const std::size_t kept = engine::limits::prefixBytes(game, CrossPromoItem::kMaxGameChars);
    if (kept < game.size()) {
        game.resize(kept);
        cut = true;
    }
    return {std::move(game), stringMember(entry, "urlIcon"), stringMember(entry, "urlPlayStore")};
}

} // namespace

CrossPromoItem CrossPromoItem::fromJson(std::string_view text, engine::Log& log) {
    CrossPromoItem record;
    if (text.empty()) {
        log.warning("cross_promotion: empty text, no games to promote");
        return record;
    }
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log.warning("cross_promotion: not a JSON object, no games to promote");
        return record;
    }
    auto items = root.find("crossItems");
    if (items == root.end()) {
        return record;
    }
    if (!items->is_array()) {
        log.warning("cross_promotion: crossItems is not a list, no games to promote");
        return record;
    }
    record.crossItems.reserve(items->size());
    bool cut = false;
    for (const nlohmann::json& entry : *items) {
        record.crossItems.push_back(readEntry(entry, cut));
    }
    if (cut) {
        log.warning("cross_promotion: game names longer than " + std::to_string(kMaxGameChars) +
                    " characters are cut");
    }
    return record;
}

} // namespace promo
