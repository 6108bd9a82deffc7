/*
 * Pairs objects and pictures by index and stops at the shorter list, so surplus entries on either
 * side are ignored.
 */
#include "ballgame/iconosIniciales.hpp"

#include "ballgame/SceneParts.hpp"

namespace ballgame {

void iconosIniciales::awake() {
    for (std::size_t i = 0; i < modelosReales.size() && i < texturaDeLosIconos.size(); ++i) {
        parts::paint(modelosReales[i], texturaDeLosIconos[i]);
    }
}

} // namespace ballgame
