#pragma once

#include "engine/Ref.hpp"

#include <string>

namespace engine {
class GameObject;
}

namespace promo {

// One link of a link list. The icon is a sprite name.
struct ItemEnlaces {
    std::string tituloJuegoEnlace;
    std::string explicacion;
    std::string enlaceAppLink;
    std::string iconoAppEnlace;
    std::string idPackageApp;
    engine::Ref<engine::GameObject> iconoInstaladaApp;
    engine::Ref<engine::GameObject> botonPrefabEnlaces;
};

} // namespace promo
