#include "shell/CargarEscena.hpp"

#include "engine/Engine.hpp"

namespace shell {

void CargarEscena::declareOperations(engine::OperationTable& table) {
    table.add("AbreEscena", &CargarEscena::AbreEscena);
}

void CargarEscena::AbreEscena() {
    // A second press while the first load waits would load the scene twice.
    if (loading_) {
        return;
    }
    loading_ = true;
    startRoutine(load());
}

engine::Routine CargarEscena::load() {
    co_await engine::seconds(kDelaySeconds);
    engine().loadScene(nombreEscena);
}

} // namespace shell
