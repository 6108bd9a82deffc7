/*
 * Declares a component that keeps a category's progress figures next to the store keys and UI
 * references that belong to them, all as public fields. Its one method is the awake override, so
 * its work is tied to the object waking up.
 */
#pragma once

#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// A category's statistics panel: levels completed of 9, stars of 27, the total high score.
class EstadisticasCategoria : public engine::ComponentOf<EstadisticasCategoria> {
public:
    static constexpr int kNiveles = 9;
    // Spread over kNiveles this is three stars a level: 9 x 3 = 27.
    static constexpr int kEstrellas = 27;

    std::string keyHighScoreCatTotal;
    std::string keyCompletadoNiveles;
    std::string keyCompletadoEstrellas;
    float porcientoNiveles = 0;
    float porcientoEstrellas = 0;
    engine::Ref<engine::ui::Image> objetoRellenoNiveles;
    engine::Ref<engine::ui::Image> objetoRellenoEstrellas;
    engine::Ref<engine::ui::Text> objetoHighScoreNivel;
    std::int32_t nivelesConseguidos = 0;
    std::int32_t estrellasConseguidas = 0;
    std::int32_t HightScoreDatos = 0;

    void awake() override;
};

} // namespace ballgame
