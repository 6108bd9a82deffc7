#pragma once

#include "engine/Component.hpp"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace promo {

// The parts of one link or product button, tagged "BOTONES_ENLACES".
class ModificadorBotonEnlaces : public engine::ComponentOf<ModificadorBotonEnlaces> {
public:
    static constexpr const char* kTag = "BOTONES_ENLACES";

    engine::Ref<engine::ui::Text> tituloPrefabEnlaces;
    engine::Ref<engine::ui::Text> breveExplicacion;
    std::string enlaceAppPrefabEnlaces;
    std::string enlaceYoutube;
    std::string enlaceAmazon;
    engine::Ref<engine::ui::Image> iconoPrefabEnlaces;
    std::string bundleIdPackage;
    engine::Ref<engine::GameObject> iconoInstalado;
};

} // namespace promo
