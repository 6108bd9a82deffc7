#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"

#include <string>

namespace shell {

// A scene change with a fade, configured in the scene and started by a control.
class SceneTransition : public engine::ComponentOf<SceneTransition> {
public:
    std::string scene = "<Insert scene name>";
    float duration = 1;
    engine::Color color = engine::Color::black();

    static void declareOperations(engine::OperationTable& table);

    void PerformTransition();
};

} // namespace shell
