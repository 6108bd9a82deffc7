/*
 * Copies the stored coin total into monedas when the object awakes.
 */
#include "ballgame/MonedasAcumuladas.hpp"

#include "ballgame/Coins.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void MonedasAcumuladas::awake() {
    monedas = storedCoins(engine().prefs());
}

} // namespace ballgame
