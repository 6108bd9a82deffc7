#pragma once

#include "engine/Component.hpp"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace promo {

// The parts of one game button of the catalogue, tagged "BOTONES_APP".
class ModificadorBoton : public engine::ComponentOf<ModificadorBoton> {
public:
    static constexpr const char* kTag = "BOTONES_APP";

    engine::Ref<engine::ui::Text> tituloPrefab;
    std::string enlaceAppPrefab;
    std::string packageIdBoton;
    engine::Ref<engine::ui::Image> iconoPrefab;
    engine::Ref<engine::ui::Image> bannerPrefab;
    engine::Ref<engine::ui::Text> categoriaPrefab;
    engine::Ref<engine::ui::Image> iconoPegiPrefab;
    engine::Ref<engine::ui::Text> valoracionPrefab;
    engine::Ref<engine::ui::Text> sistemaPago;
    engine::Ref<engine::ui::Text> posicionPrefab;
    bool esPago = false;
    float rating = 0;
    engine::Ref<engine::GameObject> chivatoInstalado;

    void start() override;

    // A rating as the platform writes a number: shortest text that reads back the same ("4.5").
    static std::string ratingText(float rating);
};

} // namespace promo
