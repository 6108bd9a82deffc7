#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace promo {

// The maker's other games, as the remote configuration delivers them under "cross_promotion".
struct CrossPromoItem {
    struct Item {
        std::string game;
        std::string urlIcon;
        std::string urlPlayStore;

        friend bool operator==(const Item&, const Item&) = default;
    };

    std::vector<Item> crossItems;

    // Longer game names are cut to this many characters, with one warning per list.
    static constexpr std::size_t kMaxGameChars = 60;

    // Members missing from the text leave their fields empty; other members are ignored. Empty or
    // broken text gives an empty record and a warning, never an exception.
    static CrossPromoItem fromJson(std::string_view text, engine::Log& log);

    friend bool operator==(const CrossPromoItem&, const CrossPromoItem&) = default;
};

} // namespace promo
