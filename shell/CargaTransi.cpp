/*
 * Waits cargaEnSegundos after start, then passes the scene, duration and colour to
 * Transition::LoadLevel; invoke is given the name registered in declareOperations.
 */
#include "shell/CargaTransi.hpp"

#include "shell/Transition.hpp"

namespace shell {

void CargaTransi::declareOperations(engine::OperationTable& table) {
    table.add("PerformTransition", &CargaTransi::PerformTransition);
}

void CargaTransi::start() {
    invoke("PerformTransition", cargaEnSegundos);
}

void CargaTransi::PerformTransition() {
    Transition::LoadLevel(engine(), scene, duration, color);
}

} // namespace shell
