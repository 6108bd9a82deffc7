#pragma once

#include "engine/Ref.hpp"

#include <string>

namespace engine {
class GameObject;
}

namespace promo {

// One product of a product list: a video link and a shop link. The icon is a sprite name.
struct ItemTiendaVideos {
    std::string tituloProducto;
    std::string explicacionProducto;
    std::string enlaceYoutubeLink;
    std::string enlaceTiendaLink;
    std::string iconoProducto;
    engine::Ref<engine::GameObject> botonPrefabTienda;
};

} // namespace promo
