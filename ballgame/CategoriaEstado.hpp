#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// Shows a category button locked or unlocked from its stored key (0 locked, 1 unlocked).
class CategoriaEstado : public engine::ComponentOf<CategoriaEstado> {
public:
    std::int32_t estadoCategoria = 0;
    std::string keyCategoria;
    engine::Ref<engine::GameObject> objetoCategoriaBloqueada;
    engine::Ref<engine::GameObject> objetoCategoriaDesbloqueada;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void start() override;
    void CambiaBloqueoDesbloqueo();
};

} // namespace ballgame
