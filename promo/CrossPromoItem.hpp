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
    // From this age on a game is for adults only; 16 still counts as for teenagers.
    static constexpr int kAdultAge = 18;
    // Ratings outside 0 to this are refused.
    static constexpr int kMaxAge = 99;

    struct Item {
        std::string game;
        std::string urlIcon;
        std::string urlPlayStore;
        // The game's age rating in years ("age": 3, 7, 12, 16 or 18); 0: the list gives none,
        // and an unrated game counts as one for everyone.
        int age = 0;

        // Family mode leaves these out.
        bool adult() const { return age >= kAdultAge; }

        friend bool operator==(const Item&, const Item&) = default;
    };

    std::vector<Item> crossItems;

    // How many games are shown, the adult ones left out when `hideAdult`.
    std::size_t shownCount(bool hideAdult) const;

    // Longer game names are cut to this many characters, with one warning per list.
    static constexpr std::size_t kMaxGameChars = 60;

    // Members missing from the text leave their fields empty; other members are ignored. Empty or
    // broken text gives an empty record and a warning, never an exception.
    static CrossPromoItem fromJson(std::string_view text, engine::Log& log);

    friend bool operator==(const CrossPromoItem&, const CrossPromoItem&) = default;
};

} // namespace promo
