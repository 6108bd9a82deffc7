/*
 * Deactivates the listed objects once and skips unset references; x ends at the size of the list.
 */
#include "party/ObjetosDesactivados.hpp"

namespace party {

void ObjetosDesactivados::start() {
    for (x = 0; x < static_cast<std::int32_t>(objetosDesactivados.size()); ++x) {
        if (engine::GameObject* o = objetosDesactivados[static_cast<std::size_t>(x)].get()) {
            o->setActive(false);
        }
    }
}

} // namespace party
