#pragma once

#include "engine/Component.hpp"
#include "promo/ItemTiendaVideos.hpp"

#include <vector>

namespace promo {

// One source list of products with the button template they are shown with.
class configuraPanelTutorialesCompra : public engine::ComponentOf<configuraPanelTutorialesCompra> {
public:
    engine::Ref<engine::GameObject> botonTiendaEnlace;
    std::vector<ItemTiendaVideos> itemListTienda;
};

} // namespace promo
