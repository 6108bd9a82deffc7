/*
 * Copies the source's own active flag to each object in `copias`, at start and on every update,
 * touching only those that differ. Without a source they stay as they are.
 */
#include "party/SigueActivo.hpp"

#include "engine/GameObject.hpp"

namespace party {

void SigueActivo::start() {
    follow();
}

void SigueActivo::update() {
    follow();
}

void SigueActivo::follow() {
    const engine::GameObject* source = origen.get();
    if (!source) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& copy : copias) {
        if (engine::GameObject* o = copy.get(); o && o->activeSelf() != source->activeSelf()) {
            o->setActive(source->activeSelf());
        }
    }
}

} // namespace party
