#pragma once

#include "engine/Component.hpp"
#include "promo/Item.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace promo {

// One source list of the catalogue: games that are all free or all paid, with the button
// template and the age-rating icons they are shown with.
class ConfiguraPanel : public engine::ComponentOf<ConfiguraPanel> {
public:
    enum class SISTEMA_PAGO_LISTA : std::int32_t { APP_GRATIS = 0, APP_PAGO = 1 };

    SISTEMA_PAGO_LISTA AplicacionesDe = SISTEMA_PAGO_LISTA::APP_GRATIS;
    engine::Ref<engine::GameObject> botonApp;
    std::string iconoPegi_3;
    std::string iconoPegi_7;
    std::string iconoPegi_12;
    std::string iconoPegi_16;
    std::string iconoPegi_18;
    std::vector<Item> itemList;

    // The icon for a rating; null for a value outside the ratings.
    const std::string* iconFor(Item::EDAD pegi) const;
};

} // namespace promo
