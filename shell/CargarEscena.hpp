#pragma once

#include "engine/Component.hpp"

#include <string>

namespace shell {

// A scene load a moment after a control asks for it, so the press feedback is seen.
class CargarEscena : public engine::ComponentOf<CargarEscena> {
public:
    static constexpr double kDelaySeconds = 0.75;

    std::string nombreEscena;

    static void declareOperations(engine::OperationTable& table);

    void AbreEscena();

private:
    engine::Routine load();

    bool loading_ = false;
};

} // namespace shell
