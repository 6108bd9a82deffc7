#pragma once

#include "engine/Component.hpp"
#include "engine/math/Color.hpp"

#include <string>

namespace shell {

// A scene change through the fade transition, started by itself some seconds after it first runs.
class CargaTransi : public engine::ComponentOf<CargaTransi> {
public:
    float cargaEnSegundos = 0;
    std::string scene = "<Insert scene name>";
    float duration = 1;
    engine::Color color = engine::Color::black();

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void PerformTransition();
};

} // namespace shell
