/*
 * Draws an index within the list and writes that message; an empty list returns first, as it has
 * no index to draw.
 */
#include "ballgame/mensajePerdiste.hpp"

#include "ballgame/SceneParts.hpp"
#include "engine/Engine.hpp"

namespace ballgame {

void mensajePerdiste::start() {
    if (mensajesPerdiste.empty()) {
        return;
    }
    int pick = engine().random().range(0, static_cast<int>(mensajesPerdiste.size()));
    parts::write(texto ? texto : engine::Ref(&gameObject()),
                 mensajesPerdiste[static_cast<std::size_t>(pick)]);
}

} // namespace ballgame
