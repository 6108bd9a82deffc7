/*
 * Copies the stored power-up counts into their text objects on every update, so a purchase or a
 * use appears without either side notifying the other. A counter is skipped when its flag is off
 * or its object is missing, and a key not stored yet shows as 0.
 */
#include "ballgame/ActualizaComodines.hpp"

#include "ballgame/SceneParts.hpp"
#include "ballgame/magics.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

namespace ballgame {

void ActualizaComodines::update() {
    const engine::Prefs& prefs = engine().prefs();
    const std::tuple<bool, const engine::Ref<engine::GameObject>&, const char*> counters[] = {
        {relojes, objetoMarcadorRelojes, magics::kHourglassKey},
        {imanes, objetoMarcadorImanes, magics::kMagnetKey},
        {alas, objetoMarcadorAlas, magics::kWingsKey}};
    for (const auto& [wanted, text, key] : counters) {
        if (wanted && text) {
            parts::write(text, std::to_string(prefs.getInt(key, 0)));
        }
    }
}

} // namespace ballgame
