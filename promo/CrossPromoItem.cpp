#include "promo/CrossPromoItem.hpp"

#include "engine/Log.hpp"

#include <nlohmann/json.hpp>

namespace promo {

namespace {

std::string stringMember(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

CrossPromoItem::Item readEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return {};
    }
    return {stringMember(entry, "game"), stringMember(entry, "urlIcon"),
            stringMember(entry, "urlPlayStore")};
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
    for (const nlohmann::json& entry : *items) {
        record.crossItems.push_back(readEntry(entry));
    }
    return record;
}

} // namespace promo
