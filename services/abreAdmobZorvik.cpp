/*
 * Swaps ad objects in one pass, run at start when `esInicio` is set or through the registered
 * operation: old copies are destroyed before the new one is made.
 */
#include "services/abreAdmobZorvik.hpp"

#include "engine/Engine.hpp"

namespace services {

void abreAdmobZorvik::declareOperations(engine::OperationTable& table) {
    table.add("Chapando", &abreAdmobZorvik::Chapando);
}

void abreAdmobZorvik::start() {
    if (esInicio) {
        Chapando();
    }
}

void abreAdmobZorvik::Chapando() {
    for (const engine::Ref<engine::GameObject>& prefab : prefabsCerrar) {
        if (!prefab) {
            continue;
        }
        // A template named "Ads" is looked up as "Ads(Clone)", so the template itself is not the
        // target.
        const std::string copyName = prefab->name() + "(Clone)";
        if (engine::GameObject* copy = engine().find(copyName)) {
            engine().destroy(*copy);
            engine().log().info("Cerrando " + copyName);
        }
    }
    // Templates are kept hidden in the scene; the copy is the live manager.
    if (prefabPubliZorvik) {
        engine().instantiate(*prefabPubliZorvik).setActive(true);
    }
}

} // namespace services
