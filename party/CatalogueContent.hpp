#pragma once

#include "engine/math/Color.hpp"
#include "party/Localised.hpp"
#include "promo/Item.hpp"
#include "promo/MoreGames.hpp"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class Resources;
} // namespace engine

namespace party {

// What the party menu's promotion panels show, from assets/content/catalogue.json: the maker's
// games in a free and a paid list, the built-in more-games list, genre names and labels in seven
// languages, colours and the filters' lock keys. Bad entries are left out with a warning.
struct CatalogueContent {
    static constexpr std::size_t kMaxGames = 100;

    struct List {
        bool paid = false;
        std::vector<promo::Item> games;
    };

    std::map<std::string, Localised, std::less<>> labels;
    std::array<Localised, promo::Item::kCategorias> genres{};
    engine::Color freeColour = engine::Color::hex(0x16A34A);
    engine::Color paidColour = engine::Color::hex(0xC026D3);
    std::array<engine::Color, 3> rowColours{engine::Color::white(), engine::Color::white(),
                                            engine::Color::white()};
    std::vector<List> lists;
    std::vector<promo::MoreGames::notInternetCase> offline;
    std::string keyAll = "FILTRO_TODOS";
    std::string keyFree = "FILTRO_GRATIS";
    std::string keyPaid = "FILTRO_PAGO";

    static CatalogueContent load(const engine::Resources& resources, engine::Log& log);
    static CatalogueContent parse(std::string_view text, engine::Log& log);

    // Family mode: the catalogue's games rated for adults go (the more-games panel leaves out its
    // own). Says in the log how many.
    void leaveOutAdultGames(engine::Log& log);

    // An empty text, with one warning, for a name the file lacks.
    const Localised& text(std::string_view name, engine::Log& log) const;
};

} // namespace party
