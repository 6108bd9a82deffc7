#include "shell/CargarEscena.hpp"

#include "engine/Engine.hpp"

namespace shell {

void CargarEscena::declareOperations(engine::OperationTable& table) {
    table.add("AbreEscena", &CargarEscena::AbreEscena);
}

void CargarEscena::AbreEscena() {
    startRoutine(load());
}

engine::Routine CargarEscena::load() {
    co_await engine::seconds(kDelaySeconds);
    engine().loadScene(nombreEscena);
}

} // namespace shell
