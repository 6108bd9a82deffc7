#pragma once

#include "engine/Component.hpp"
#include "party/Localised.hpp"
#include "promo/Item.hpp"

#include <array>

namespace party {

// Gives the games catalogue on its object the genre names and free/paid labels in the stored
// language, when a copy of the catalogue is made and before it builds its buttons.
class IdiomaCatalogo : public engine::ComponentOf<IdiomaCatalogo> {
public:
    std::array<Localised, promo::Item::kCategorias> generos{};
    Localised gratis{};
    Localised pago{};

    void awake() override;
};

} // namespace party
