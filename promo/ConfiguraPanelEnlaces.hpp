#pragma once

#include "engine/Component.hpp"
#include "promo/ItemEnlaces.hpp"

#include <vector>

namespace promo {

// One source list of links with the button template they are shown with.
class ConfiguraPanelEnlaces : public engine::ComponentOf<ConfiguraPanelEnlaces> {
public:
    engine::Ref<engine::GameObject> botonAppEnlace;
    std::vector<ItemEnlaces> itemListEnlaces;
};

} // namespace promo
