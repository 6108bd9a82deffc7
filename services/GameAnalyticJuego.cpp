/*
 * Schedules its own event at start and sends the three player fields as they stand when the call
 * comes; without an analytics service only the log line is written.
 */
#include "services/GameAnalyticJuego.hpp"

#include "engine/Engine.hpp"
#include "platform/Analytics.hpp"

namespace services {

void GameAnalyticJuego::declareOperations(engine::OperationTable& table) {
    table.add("GameOver", &GameAnalyticJuego::GameOver);
}

void GameAnalyticJuego::start() {
    // The timed call goes by name, so this text must match the one registered in
    // declareOperations.
    invoke("GameOver", 1);
}

void GameAnalyticJuego::GameOver() {
    engine().log().info("Game Over!!!");
    if (auto* analytics = engine().services().get<platform::Analytics>()) {
        analytics->logEvent("GameOver", {{"Vida_Jugador", std::int64_t{playerLife}},
                                         {"Munición", std::int64_t{playerAmmo}},
                                         {"NombreJugador", playerName}});
    }
}

} // namespace services
