/*
 * Passes the values configured on the component to Transition::LoadLevel when the operation
 * "PerformTransition" is called.
 */
#include "shell/SceneTransition.hpp"

#include "shell/Transition.hpp"

namespace shell {

void SceneTransition::declareOperations(engine::OperationTable& table) {
    table.add("PerformTransition", &SceneTransition::PerformTransition);
}

void SceneTransition::PerformTransition() {
    Transition::LoadLevel(engine(), scene, duration, color);
}

} // namespace shell
