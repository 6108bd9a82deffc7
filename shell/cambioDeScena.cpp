#include "shell/cambioDeScena.hpp"

#include "engine/Engine.hpp"

namespace shell {

void cambioDeScena::declareOperations(engine::OperationTable& table) {
    table.add("CargaEscenaPendiente", &cambioDeScena::CargaEscenaPendiente);
}

void cambioDeScena::cambiarDeNivel(const std::string& scene) {
    if (scene.empty()) {
        engine().log().warning("cambioDeScena on " + gameObject().name() + ": no scene to load");
        return;
    }
    // The first request wins: a second press during the wait would load the scene twice.
    if (cargando()) {
        return;
    }
    // A timed call, unlike a routine, still runs when this object is hidden in the meantime.
    pendiente_ = scene;
    invoke("CargaEscenaPendiente", kDelaySeconds);
}

void cambioDeScena::CargaEscenaPendiente() {
    std::string scene = std::move(pendiente_);
    pendiente_.clear();
    if (!scene.empty()) {
        engine().loadScene(scene);
    }
}

} // namespace shell
