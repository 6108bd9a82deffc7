#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace services {

// Sends one analytics event, "GameOver", a second after it first runs.
class GameAnalyticJuego : public engine::ComponentOf<GameAnalyticJuego> {
public:
    std::int32_t playerLife = 50;
    std::int32_t playerAmmo = 10;
    std::string playerName = "pepe";

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void GameOver();
};

} // namespace services
