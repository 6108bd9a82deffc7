#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// Makes sure a lock entry exists and reads it; unlocking itself is done by the purchase.
class DesbloqueaCategoria : public engine::ComponentOf<DesbloqueaCategoria> {
public:
    std::int32_t estadoCategoria = 0;
    std::string keyCategoria;
    bool estadoDesbloqueo = false;

    static void declareOperations(engine::OperationTable& table);
    void awake() override;
    void ActivandoDesbloqueo() {}
};

} // namespace ballgame
