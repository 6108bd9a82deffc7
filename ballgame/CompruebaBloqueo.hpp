#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// A lock indicator: applies the look of the lock read when it was created, once per enabling.
class CompruebaBloqueo : public engine::ComponentOf<CompruebaBloqueo> {
public:
    std::string keyCategoria;
    std::int32_t estadoCategoria = 0;
    engine::Ref<engine::GameObject> padreBloqueado;
    engine::Ref<engine::GameObject> padreDesbloqueado;
    std::int32_t estado = 0;

    void awake() override;
    void update() override;
    void onDisable() override;
};

} // namespace ballgame
